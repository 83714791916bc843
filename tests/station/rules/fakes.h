// An operator that remembers what the message line showed, and a loop that runs until done.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/operator.h"

struct RecordingOperator : host::Operator {
  std::vector<std::string> lines;
  bool ask(const std::string&, const std::string&, host::Icon) override { return true; }
  void tell(const std::string&, const std::string&, host::Icon) override {}
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::ignore; }
  void message_line(const std::string& text) override { lines.push_back(text); }
  void pause(double) override {}
};

/// Runs the event loop until `done` or `ms` have passed.
inline bool loop_until(const std::function<bool()>& done, int ms = 3000) {
  QDeadlineTimer deadline(ms);
  QTimer tick;  // wakes the loop to look at the deadline
  tick.start(5);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return done();
}
