/*
 * Builds the layout text in memory and saves it by way of a second file that must first be read
 * back. write_layout goes through page, groups, totals and bands in that order and leaves quoting,
 * number format and item lines to the helpers. save_layout writes that text beside the target,
 * passes it through read_layout and moves it into place only when nothing was thrown.
 */
#include "platform/report/layout_writer.h"

#include <fmt/format.h>

#include "platform/report/layout_reader.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"

namespace report {
namespace {

// Quotes and backslashes gain a backslash, and a line break becomes a backslash and the letter n,
// so a quoted string never spreads over two lines of the layout.
std::string in_quotes(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + '"';
}

/// Millimetres to a hundredth, without trailing zeros: 12, 21.6, 0.25.
std::string mm(double v) {
  // The point stops the loop, so zeros of the whole number stay: 100 becomes 100.00, then "100."
  // and at last 100.
  std::string s = fmt::format("{:.2f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 rounds to -0.00 and would be left as -0.
  return s == "-0" ? "0" : s;
}

// An index outside the groups makes at() throw std::out_of_range; a negative one turns huge in the
// cast and throws too.
std::string group_name(const Layout& l, int group) {
  return l.groups.at(static_cast<std::size_t>(group)).name;
}

const char* band_word(Band::Kind k) {
  switch (k) {
    case Band::Kind::title:
      return "title";
    case Band::Kind::page_header:
      return "page_header";
    case Band::Kind::group_header:
      return "group_header";
    case Band::Kind::detail:
      return "detail";
    case Band::Kind::group_footer:
      return "group_footer";
    case Band::Kind::page_footer:
      return "page_footer";
    case Band::Kind::summary:
      return "summary";
  }
  return "detail";
}

std::string text_attributes(const Item& it) {
  std::string out;
  if (it.kind == Item::Kind::field) {
    out += " value=" + in_quotes(it.value.source());
    if (!it.picture.empty()) out += " picture=" + in_quotes(it.picture);
  } else {
    out += " " + in_quotes(it.text);
  }
  // Left alignment and flags that are off are not written.
  if (it.align != Align::left) out += it.align == Align::center ? " align=center" : " align=right";
  out += " font=" + in_quotes(it.font.family) + " size=" + mm(it.font.size);
  if (it.font.bold) out += " bold";
  if (it.font.italic) out += " italic";
  if (it.wrap) out += " wrap";
  return out;
}

std::string item_line(const Item& it) {
  std::string out;
  switch (it.kind) {
    case Item::Kind::line:
      // A line is held as a start and an extent but written as two end points: x=10 with w=50
      // gives x2=60.
      out = fmt::format("line  x={} y={} x2={} y2={} pen={}", mm(it.x), mm(it.y), mm(it.x + it.w),
                        mm(it.y + it.h), mm(it.pen));
      break;
    case Item::Kind::box:
      out =
          fmt::format("box   x={} y={} w={} h={} pen={}", mm(it.x), mm(it.y), mm(it.w), mm(it.h), mm(it.pen));
      if (!it.fill.empty()) out += " fill=" + it.fill;
      break;
    case Item::Kind::text:
    case Item::Kind::field:
      out = fmt::format("{} x={} y={} w={} h={}", it.kind == Item::Kind::text ? "text " : "field", mm(it.x),
                        mm(it.y), mm(it.w), mm(it.h)) +
            text_attributes(it);
      break;
  }
  if (!it.when.empty()) out += " when=" + in_quotes(it.when.source());
  return out + "\n";
}

}  // namespace

std::string write_layout(const Layout& l) {
  std::string out = fmt::format("page width={} height={} left={} top={} right={} bottom={}\n", mm(l.width),
                                mm(l.height), mm(l.left), mm(l.top), mm(l.right), mm(l.bottom));
  for (const auto& g : l.groups) out += "group " + g.name + " by=" + in_quotes(g.key.source()) + "\n";
  for (const auto& t : l.totals) {
    // A count has no expression to write; any other total gives the one it sums.
    out += "total " + t.name + (t.op == Total::Op::count ? " count" : " sum=" + in_quotes(t.value.source()));
    if (t.reset == Total::Reset::page) out += " reset=page";
    if (t.reset == Total::Reset::group) out += " reset=" + group_name(l, t.group);
    out += "\n";
  }
  for (const auto& b : l.bands) {
    out += std::string("\nband ") + band_word(b.kind);
    // A negative group marks a band that belongs to no group.
    if (b.group >= 0) out += " " + group_name(l, b.group);
    out += " height=" + mm(b.height);
    if (!b.when.empty()) out += " when=" + in_quotes(b.when.source());
    out += "\n";
    for (const auto& it : b.items) out += item_line(it);
  }
  return out;
}

void save_layout(const Layout& layout, const std::filesystem::path& path) {
  std::filesystem::path built = store::beside(path);
  built.replace_extension(path.extension());
  store::replace_file(built, write_layout(layout));
  // The layout read here is dropped; the call matters only for what it throws. A throw leads to
  // the removal of the built file, and move_in is not reached.
  try {
    read_layout(built);
  } catch (...) {
    std::filesystem::remove(built);
    throw;
  }
  store::move_in(built, path, true);
}

}  // namespace report
