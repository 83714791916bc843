// The button that leaves a form: the exit icon alone, with a tooltip saying what it ends.
#pragma once

class QPushButton;
class QWidget;

namespace common {

QPushButton* exit_button(QWidget* parent, const char* name, const char* tooltip);

}  // namespace common
