// An operator who answers every question the same way and keeps what was said.
#pragma once

#include <string>
#include <vector>

#include "platform/host/operator.h"

namespace weighing::testing {

class ScriptedOperator : public host::Operator {
 public:
  bool answer = true;
  std::vector<std::string> asked, told;

  bool ask(const std::string& text, const std::string&, host::Icon) override {
    asked.push_back(text);
    return answer;
  }
  void tell(const std::string& text, const std::string&, host::Icon) override { told.push_back(text); }
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::abort; }
  void message_line(const std::string&) override {}
  void pause(double) override {}
};

}  // namespace weighing::testing
