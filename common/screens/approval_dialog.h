// The approval-box dialog "결재": the titles and the number of boxes of the report shown,
// written into its row of TDBF\SEO as each box is left. It disables no form.
#pragma once

#include <functional>

class QWidget;

namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace common {

class Session;
struct ReportContext;

/// Opens the dialog on `context`'s report, making its row when it has none. "완 료" looks the
/// boxes up again into `context` and closes; "취  소" closes, leaving what was written.
/// `open_layout` opens the report's layout for editing (a right-click on the dialog). The dialog
/// stands over the middle of `over`, the keyboard in its first title.
forms::Form* open_approval_dialog(forms::Kit& kit, Session& session, ReportContext& context, QWidget& over,
                                  std::function<void()> open_layout);

}  // namespace common
