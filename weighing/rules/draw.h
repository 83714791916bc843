// One batch weight of one material: the target for the batch, moved at random within the
// tolerance and brought to the scale step. Exactly one random number decides both the
// direction (even thousandths up, odd down) and the size of the move.
#pragma once

#include "platform/text/decimal.h"

namespace weighing {

struct DrawSpec {
  double per_m3;       ///< target per m³, kg
  double m3;           ///< the batch's m³
  double tolerance;    ///< % either side
  text::Decimal step;  ///< scale step, kg; must not be 0 unless the target is 0
  int decimals;        ///< places the weight is rounded to before the step
};

/// Up: the next multiple of the step above the moved weight (a whole step more when it already
/// is one); down: the multiple at or below it. A target of 0 weighs 0 either way.
text::Decimal draw_weight(const DrawSpec& spec, double r);

}  // namespace weighing
