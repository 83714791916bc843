// The settings form `ss` "자료 조건", "동하중 관리 위한 기초자료": which field of a mix design
// feeds each bin and admixture, where the water comes from and which scale takes the surface and
// dilution water, the W1:W2 ratio and the batch interval, all in PP row 1.
#pragma once

#include <QRadioButton>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

class SettingsForm : public forms::Form {
 public:
  explicit SettingsForm(ToolContext& cx);
  ~SettingsForm() override;

  /// The exit button: the two option groups into PP row 1, and the form closes.
  void leave();
  forms::Grid& grid() { return *grid_; }

 private:
  QWidget* options();
  QWidget* boxes();

  ToolContext& cx_;
  std::unique_ptr<forms::CursorSource> source_;  ///< PP row 1
  forms::Grid* grid_ = nullptr;
  QRadioButton* source_options_[2] = {nullptr, nullptr};         ///< " WATER1 ", " QC "
  QRadioButton* mode_options_[3] = {nullptr, nullptr, nullptr};  ///< " W1/W2 ", " W1 ", " W2 "
};

/// What the water options store: "W1" unless " QC " is chosen; "W1/W2", "W1", else "W2".
std::string stored_source(bool qc);
std::string stored_mode(int chosen);
/// The option a stored water mode shows: 0, 1, 2, or -1 for none.
int shown_mode(std::string_view stored);

}  // namespace weighing
