// Draws a composed page with a QPainter at any resolution: printer, PDF or screen. How a text is
// set, word by word, is given apart too, for writers that draw it themselves.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <vector>

#include "platform/report/document.h"

namespace report {

/// Draws `page` with its top left corner at the painter's origin, `dots_per_mm` device units to
/// the millimetre. A text wider than its box is set smaller until it fits.
void paint_page(QPainter& painter, const Page& page, double dots_per_mm);

/// One word of a text, in its font, the left end of its baseline at `at`.
struct SetWord {
  QFont font;
  QPointF at;
  QString text;
};

/// The words of `text` set in `box` (device units) as measured on `device`.
std::vector<SetWord> set_text(const TextOp& text, const QRectF& box, double dots_per_mm,
                              QPaintDevice* device);

/// The width of a pen of `width_mm` in device units; 0 for no pen.
double pen_dots(double width_mm, double dots_per_mm);

}  // namespace report
