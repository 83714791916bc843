/*
 * Builds an icon-only button from the parent's style, so `parent` must not be null; the caller
 * connects the click and places it.
 */
#include "common/screens/exit_button.h"

#include <QPushButton>
#include <QStyle>

namespace common {

QPushButton* exit_button(QWidget* parent, const char* name, const char* tooltip) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
  b->setIconSize({24, 24});
  b->setMinimumSize(44, 34);
  b->setToolTip(tooltip);
  return b;
}

}  // namespace common
