#include "platform/report/xls/write_xls.h"

#include <algorithm>
#include <optional>

#include "platform/report/xls/compound_file.h"
#include "platform/report/xls/styles.h"
#include "platform/report/xls/workbook.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace xls {
namespace {

using store::FieldDef;
using store::Type;

constexpr int day_millis = 86'400'000;

/// Days since 1899-12-31 as spreadsheet programs count them. They take 1900 for a leap year, so
/// from March 1900 on every serial is one higher than the calendar gives; earlier days have none.
std::optional<double> day_serial(const text::Date& d) {
  static const std::int64_t day_zero = text::Date(1899, 12, 31).julian();
  if (d.empty() || d < text::Date(1900, 1, 1)) return std::nullopt;
  std::int64_t n = d.julian() - day_zero;
  return static_cast<double>(d < text::Date(1900, 3, 1) ? n : n + 1);
}

/// Column width in characters: the field's bytes (a Hangul syllable takes two, as on screen),
/// or what its values show, whichever is wider than the name.
int width(const FieldDef& f) {
  int shown = f.length;
  if (f.type == Type::date) shown = 10;
  if (f.type == Type::datetime) shown = 19;
  if (f.type == Type::logical) shown = 5;
  if (f.type == Type::memo) shown = 40;
  int name = static_cast<int>(text::cp949_width(f.name));
  return std::clamp(std::max(shown, name) + 2, 4, 80);
}

void put_date(Sheet& s, int r, int c, const text::Date& d, int millis, std::uint16_t xf) {
  auto serial = day_serial(d);
  if (!serial && !d.empty())
    s.text(r, c, d.text(), xf::general);
  else if (!serial)
    s.blank(r, c, xf);
  else
    s.number(r, c, *serial + static_cast<double>(millis) / day_millis, xf);
}

void put_value(Sheet& s, int r, int c, const FieldDef& f, const store::Value& v) {
  // Empty text stays a blank cell: a cell holding "" would count as filled in the sheet.
  if (auto* t = std::get_if<std::string>(&v))
    return t->empty() ? s.blank(r, c, xf::general) : s.text(r, c, *t, xf::general);
  if (auto* d = std::get_if<text::Decimal>(&v)) return s.number(r, c, d->to_double(), xf::number(f.decimals));
  if (auto* d = std::get_if<text::Date>(&v)) return put_date(s, r, c, *d, 0, xf::date);
  if (auto* t = std::get_if<text::DateTime>(&v)) return put_date(s, r, c, t->date, t->millis, xf::date_time);
  if (auto* b = std::get_if<bool>(&v)) return s.boolean(r, c, *b, xf::general);
  if (auto* m = std::get_if<store::Memo>(&v)) return put_value(s, r, c, f, m->text);
  s.blank(r, c, xf::general);
}

void check_size(std::size_t rows, std::size_t columns) {
  if (rows + 1 > max_rows)
    throw text::Failure(text::Fault::value_too_wide, "XLS 시트에는 65535건까지만 쓸 수 있습니다");
  if (columns > max_columns)
    throw text::Failure(text::Fault::value_too_wide, "XLS 시트에는 필드를 256개까지만 쓸 수 있습니다");
}

}  // namespace

void write_xls(const std::filesystem::path& path, const store::Schema& schema,
               std::span<const store::Row> rows, std::string_view sheet, bool durable) {
  const auto& fields = schema.fields();
  check_size(rows.size(), fields.size());
  Workbook book(sheet, static_cast<int>(rows.size() + 1), static_cast<int>(fields.size()));
  Sheet& s = book.sheet();
  for (std::size_t c = 0; c < fields.size(); ++c) s.set_width(static_cast<int>(c), width(fields[c]));
  for (std::size_t c = 0; c < fields.size(); ++c) s.text(0, static_cast<int>(c), fields[c].name, xf::header);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (&rows[r].schema() != &schema)
      throw text::Failure(text::Fault::program, "XLS 파일로 쓸 행의 구조가 맞지 않습니다: " + path.string());
    for (std::size_t c = 0; c < fields.size(); ++c) {
      int col = static_cast<int>(c);
      put_value(s, static_cast<int>(r + 1), col, fields[c], rows[r].value(col));
    }
  }
  store::replace_file(path, compound_file("Workbook", book.stream()), durable);
}

void write_xls(const std::filesystem::path& path, const store::Result& result, std::string_view sheet,
               bool durable) {
  write_xls(path, result.schema(), result.rows(), sheet, durable);
}

}  // namespace xls
