// A banded layout as read from its file: the page, the bands and the items on them. Sizes and
// positions are millimetres; an item's position is from the top left of its band, whose left
// edge is the page's left margin. docs/report-layouts.md describes the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/expression.h"

namespace report {

struct Font {
  std::string family = "NanumGothic";
  double size = 10;  ///< points
  bool bold = false;
  bool italic = false;
};

enum class Align { left, center, right };

/// Where an item or band came from, for messages.
struct Origin {
  std::filesystem::path file{};
  int line = 0;
};

struct Item {
  enum class Kind { text, field, line, box };
  Kind kind = Kind::text;
  Origin origin{};
  double x = 0, y = 0, w = 0, h = 0;  ///< a line runs from (x, y) to (x + w, y + h)
  std::string text{};                 ///< text items
  Expr value{};                       ///< field items
  std::string picture{};
  Font font{};
  Align align = Align::left;
  bool wrap = false;
  double pen = 0.2;    ///< line width of lines and boxes, mm
  std::string fill{};  ///< "#rrggbb" fill of a box, empty for none
  Expr when{};         ///< prints only when true; empty: always
};

struct Band {
  enum class Kind { title, page_header, group_header, detail, group_footer, page_footer, summary };
  Kind kind = Kind::detail;
  int group = -1;  ///< group bands: index into Layout::groups
  Origin origin{};
  double height = 0;
  Expr when{};
  std::vector<Item> items{};
};

struct Group {
  std::string name;
  Expr key;  ///< a new group starts where this changes; the rows come in its order
  Origin origin{};
};

struct Total {
  enum class Op { sum, count };
  enum class Reset { report, page, group };
  std::string name{};
  Op op = Op::sum;
  Expr value{};  ///< what a sum adds up
  Reset reset = Reset::report;
  int group = -1;  ///< reset after this group's footer
  Origin origin{};
};

struct Layout {
  std::string name;  ///< the file's name without its extension
  double width = 210, height = 297;
  double left = 10, top = 10, right = 10, bottom = 10;
  std::vector<Group> groups;  ///< outermost first
  std::vector<Total> totals;
  std::vector<Band> bands;

  /// The band of `kind` (for group bands, of `group`), or null.
  const Band* band(Band::Kind kind, int group = -1) const;
};

}  // namespace report
