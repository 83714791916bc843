// The one error dialog of a program: the failure's number, message, place and program, and the
// question whether to go on.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/forms/gate.h"
#include "platform/host/operator.h"

class QWidget;

namespace text {
class Failure;
}

namespace forms {

/// The dialog's text for `failure`, raised at `place` of `program`.
QString error_text(const text::Failure& failure, const Place& place, const QString& program);

/// Shows the dialog with `icon`; "예" returns, "아니오" calls `quit`, which ends the program at once.
void show_error(QWidget* parent, const text::Failure& failure, const Place& place, const QString& program,
                const std::function<void()>& quit, host::Icon icon);

}  // namespace forms
