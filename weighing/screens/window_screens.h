// What the rules ask of the screens, done with windows: the print conditions and the closing
// time in browse windows, a text file in the text window, the invoice list placed after a stop,
// and the progress line of a long reading. Each returns once its window has closed.
#pragma once

#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "weighing/rules/screens.h"

namespace weighing {

class WindowScreens : public Screens {
 public:
  WindowScreens(forms::Form& over, std::function<void(store::RecNo)> place = {},
                std::function<bool(std::uintmax_t)> progress = {},
                std::function<void(std::uintmax_t)> reading = {})
      : over_(over), place_(std::move(place)), progress_(std::move(progress)), reading_(std::move(reading)) {}

  void edit_print_conditions(store::Table& etc, const Variant& variant) override;
  void edit_closing_time(store::Table& etc) override;
  void edit_text(const std::filesystem::path& file) override;
  void show_invoice(store::RecNo n) override;
  bool progress(std::uintmax_t position) override;
  void reading(std::uintmax_t size) override {
    if (reading_) reading_(size);
  }

 private:
  void browse(store::Table& etc, std::vector<forms::Column> columns);

  forms::Form& over_;
  std::function<void(store::RecNo)> place_;
  std::function<bool(std::uintmax_t)> progress_;
  std::function<void(std::uintmax_t)> reading_;
};

/// " > 인쇄 조건    [종료=ESC키 ]  < ", the title of the print-condition windows.
extern const char* const print_conditions_title;

}  // namespace weighing
