// Draws a composed page with a QPainter at any resolution: printer, PDF or screen.
#pragma once

#include <QPainter>

#include "platform/report/document.h"

namespace report {

/// Draws `page` with its top left corner at the painter's origin, `dots_per_mm` device units to
/// the millimetre. A text wider than its box is set smaller until it fits.
void paint_page(QPainter& painter, const Page& page, double dots_per_mm);

}  // namespace report
