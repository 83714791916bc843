// How a control looks on the screen, read from its pixels.
#pragma once

class QLineEdit;

namespace testing_support {

/// A box as it is painted now: how many pixels of its selection colour it shows, and whether
/// its cursor stands drawn (a line unlike its ground down the cursor's place).
struct Painted {
  int selected = 0;
  bool cursor = false;
};
Painted painted(QLineEdit* box);

}  // namespace testing_support
