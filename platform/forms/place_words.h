// What the operator did, in the operator's words, for the error dialog: the screen a control
// belongs to, and the key or click on it ("「배합코드」 칸에서 Enter", "「인쇄」 단추 누름").
#pragma once

#include <string>

class QEvent;
class QWidget;

namespace forms {

/// The title of the nearest form around `w` that has one, or of its window; empty for none.
std::string screen_of(const QWidget* w);

/// `event`, a key or a mouse button on `w`, as the operator would tell it.
std::string action_of(const QWidget* w, const QEvent& event);

}  // namespace forms
