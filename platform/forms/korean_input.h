// Boxes where a clerk types Korean: entering one turns the input method's Hangul on, where the
// input method lets a program ask for that. fcitx5 does, over D-Bus; ibus does not, and there the
// clerk switches with the Hangul key as in any other program.
#pragma once

class QWidget;

namespace forms {

/// Entering `box` turns Hangul input on.
void korean_input(QWidget* box);

}  // namespace forms
