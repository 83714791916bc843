// A message that shows for a moment in the corner of a window and goes by itself, or at the next
// key or click.
#pragma once

#include <QString>

class QWidget;

namespace forms {

/// Shows `text` over the top right corner of `over` for `seconds`; a new one replaces it.
void show_passing(QWidget* over, const QString& text, double seconds = 2.0);

}  // namespace forms
