// A main form for screens opened on their own (in tests and the bench): a bare form that ignores
// what they ask of it.
#pragma once

#include "common/screens/main_form.h"
#include "platform/forms/form.h"

namespace common {

class QuietMainForm : public common::MainForm {
 public:
  QuietMainForm(forms::Kit& kit, const char* name) : form_(kit, name) {}
  forms::Form& form() override { return form_; }
  void tot_yejung() override {}
  void refresh_schedule() override {}
  void focus_schedule(int) override {}
  void message(const QString&) override {}
  text::Decimal shipped_today() const override { return {}; }

 private:
  forms::Form form_;
};

}  // namespace common
