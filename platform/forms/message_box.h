// Message boxes of the fixed kinds, with Korean buttons.
#pragma once

#include <QString>

#include "platform/host/operator.h"

class QWidget;

namespace forms {

/// Yes/No; true for "예", the default button unless `yes_default` is false. Esc answers "아니오".
bool ask_yes_no(QWidget* parent, const QString& text, const QString& title, host::Icon icon,
                bool yes_default = true);
/// OK/Cancel; true for "확인", the default button. Esc answers "취소".
bool ask_ok_cancel(QWidget* parent, const QString& text, const QString& title, host::Icon icon);
enum class Answer { yes, no, cancel };
/// Yes/No/Cancel; "예" is the default button and Esc answers "취소".
Answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title, host::Icon icon);
void tell_ok(QWidget* parent, const QString& text, const QString& title, host::Icon icon);
host::Choice ask_abort_retry_ignore(QWidget* parent, const QString& text, const QString& title);

}  // namespace forms
