// A long piece of work that the operator may stop: the screen keeps painting while it runs, and
// Esc is the one key it listens to.
#pragma once

namespace forms {

/// Lets the screen paint, with every key and click held back but Esc, which says that the
/// operator wants the work stopped; false once Esc was pressed.
bool paint_and_watch_esc();

}  // namespace forms
