/*
 * Writes a chart as tab-separated text, parses that text back, and stores it in a table's first
 * record. store_chart reads the old object before overwriting it, because the kind kept there wins
 * over the caller's. Nothing is escaped, so labels and series names must not contain tabs or line
 * breaks.
 */
#include "common/rules/chart_data.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "platform/store/table.h"

namespace graph {
std::vector<store::FieldSpec> fields() { return {{"gen1", store::Type::object, 4, 0}}; }
}  // namespace graph

namespace common {
namespace {

constexpr const char* crlf = "\r\n";

const char* kind_word(ChartKind k) { return k == ChartKind::stacked_bars ? "stacked_bars" : "bars"; }

// Every cell starts after a tab, so text before the first tab is skipped; on the first line that
// is the kind word. A line without tabs has no cells, and two tabs in a row give an empty one.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = line.find('\t');
  while (at != std::string::npos) {
    std::size_t next = line.find('\t', at + 1);
    out.push_back(line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = next;
  }
  return out;
}

// from_chars does not skip blanks, so the padding chart_text puts before short values is removed
// first. The whole cell must be consumed: "12x" or an empty cell is no number.
std::optional<double> number(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  double v = 0;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string chart_text(const ChartData& c) {
  std::string text;
  for (const auto& l : c.labels) text += "\t" + l;
  text += crlf;
  for (const auto& s : c.series) {
    // The width is a minimum: at width 3 without decimals, 7 becomes two blanks and "7", while
    // 1250 is written in full. Decimals beyond the setting are rounded away in the stored text.
    for (double v : s.values) text += fmt::format("\t{:{}.{}f}", v, c.width, c.decimals);
    text += crlf;
  }
  return text;
}

std::string chart_object(const ChartData& c) {
  std::string names;
  for (const auto& s : c.series) names += "\t" + s.name;
  return std::string(kind_word(c.kind)) + names + crlf + chart_text(c);
}

// Width and decimals are not part of the text, so the chart read back has their defaults.
std::optional<ChartData> read_chart_object(const std::string& object) {
  std::vector<std::string> lines;
  std::istringstream in(object);
  for (std::string line; std::getline(in, line);) {
    // getline splits at LF and leaves the CR, which would otherwise stick to the last label or
    // make the last value unreadable.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // The kind line and the label line are required; a chart without series is still valid.
  if (lines.size() < 2) return std::nullopt;
  ChartData c;
  std::string kind = lines[0].substr(0, lines[0].find('\t'));
  if (kind != "bars" && kind != "stacked_bars") return std::nullopt;
  c.kind = kind == "bars" ? ChartKind::bars : ChartKind::stacked_bars;
  std::vector<std::string> names = cells(lines[0]);
  c.labels = cells(lines[1]);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // Series i - 2 takes the name at the same position on the kind line, or an empty one when
    // there are fewer names than value lines.
    ChartSeries s{i - 2 < names.size() ? names[i - 2] : std::string(), {}};
    for (const auto& v : cells(lines[i])) {
      auto n = number(v);
      if (!n) return std::nullopt;
      s.values.push_back(*n);
    }
    // Each series needs exactly one value per label, otherwise the whole object is rejected.
    if (s.values.size() != c.labels.size()) return std::nullopt;
    c.series.push_back(std::move(s));
  }
  return c;
}

ChartData store_chart(store::Table& table, ChartData chart) {
  // Record 1 must exist before it is read and updated below.
  if (table.count() == 0) table.append([](store::Row&) {});
  auto held = read_chart_object(table.read(1).get(graph::GEN1).bytes);
  // Only the kind is carried over. A new record or an object that does not parse leaves the
  // caller's kind in force.
  if (held) chart.kind = held->kind;
  table.update(1, [&](store::Row& r) { r[graph::GEN1] = store::Blob{chart_object(chart)}; });
  return chart;
}

}  // namespace common
