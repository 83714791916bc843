// A report laid out into pages: what to draw where, in millimetres from the paper's top left
// corner. Composing fixes every value, so painting a page needs nothing but the page.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/report/layout.h"

namespace report {

struct TextOp {
  double x, y, w, h;
  std::string text;
  Font font;
  Align align;
  bool wrap;
};

struct LineOp {
  double x1, y1, x2, y2, pen;
};

struct BoxOp {
  double x, y, w, h, pen;
  std::string fill;
};

using Op = std::variant<TextOp, LineOp, BoxOp>;

struct Page {
  std::vector<Op> ops;
};

struct Document {
  std::string name{};  ///< the layout's name; PDF files are named after it
  double width = 210, height = 297;
  std::vector<Page> pages{};
};

}  // namespace report
