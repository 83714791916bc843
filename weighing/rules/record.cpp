#include "weighing/rules/record.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/text/cp949.h"
#include "weighing/rules/numbers.h"

namespace weighing {
namespace {

constexpr char form_feed = '\f';
constexpr std::string_view mend_text =
    "※ 배합설계로 계산한 자료이며 실제 계량값이 아닙니다. (CALCULATED, NOT MEASURED)";

text::Decimal moisture(const Corrections& c, int bin) {
  return bin < 4 ? c.moist_gravel[bin] : c.moist_sand[bin - 4];
}

}  // namespace

Record::Record(const Variant& variant, text::Date day, int lines_per_page, bool truck_numbers)
    : v_(variant), layout_(*variant.layout), day_(day), kan_(lines_per_page), truck_numbers_(truck_numbers) {}

void Record::put(std::string_view bytes) {
  if (mend_due_) {
    out_ += mend_line(v_);
    mend_due_ = false;
  }
  out_ += bytes;
}

void Record::page_control() {
  if (lines_ >= kan_) {
    // The page feed's CR LF ends the calculated-data line, which heads every page as it does the
    // first: no blank line comes between it and the page head.
    out_ += form_feed;
    out_ += text::to_cp949(mend_text);
    out_ += "\r\n";
    mend_due_ = false;
    lines_ = 0;
  }
  if (lines_ == 0) {
    put(layout_.page_head(current_, day_));
    lines_ += v_.head_lines;
  }
}

void Record::begin_load(const Corrections& values) {
  current_ = values;
  first_batch_ = true;
}

void Record::batch(const BatchLine& line) {
  page_control();
  // Only what the head prints counts: a change of moisture or reclaimed water alone gives none.
  if (first_batch_ && v_.band_change_head && loads_done_ >= 2 &&
      head_grading(current_) != head_grading(previous_)) {
    put(layout_.band_head(current_));
    lines_ += 2;
  }
  first_batch_ = false;
  put(batch_text(line));
  lines_ += 1;
}

void Record::end_load() {
  put(layout_.separator);
  lines_ += v_.separator_lines;
  ++loads_done_;
  previous_ = current_;
}

void Record::day_total(const Sums& totals) { put(layout_.day_total(totals, day_)); }

std::string Record::batch_text(const BatchLine& line) const {
  std::string out;
  for (const Piece& p : layout_.batch_line) {
    out.append(static_cast<std::size_t>(p.gap), ' ');
    switch (p.shows) {
      case Shows::date:
        // Only the first line under a page head carries the date.
        out += lines_ == v_.head_lines ? fmt::format("     {:>2}-{:02}", day_.month(), day_.day())
                                       : std::string(10, ' ');
        break;
      case Shows::time:
        out += clock_text(line.time, v_);
        break;
      case Shows::batch:
        out += place(line.number, p.width);
        break;
      case Shows::code:
        out += place(line.design_code, p.width);
        break;
      case Shows::truck: {
        bool zero = !truck_numbers_ || (v_.blank_truck_as_zero && text::trim(line.truck).empty());
        out += zero ? "   0" : text::fit_bytes(line.truck, 4);
        break;
      }
      case Shows::type:
        out += text::fit_bytes(line.type, static_cast<std::size_t>(p.width));
        break;
      case Shows::m3:
        out += place(line.batch.m3, p.width, p.decimals);
        break;
      case Shows::moisture:
        out += place(moisture(current_, p.bin), p.width, p.decimals);
        break;
      case Shows::weight:
        out += place(line.batch[p.material], p.width, p.decimals);
        break;
    }
  }
  return out += layout_.line_end;
}

std::string mend_line(const Variant& variant) {
  return text::to_cp949(mend_text) + std::string(variant.head_line_end);
}

std::string with_mend_on_every_page(std::string_view record, const Variant& variant) {
  std::string mend = mend_line(variant);
  std::string_view bare = std::string_view(mend).substr(0, mend.size() - variant.head_line_end.size());
  std::string out;
  std::size_t start = 0;
  while (start <= record.size()) {
    std::size_t end = std::min(record.find(form_feed, start), record.size());
    std::string_view page = record.substr(start, end - start);
    bool holds_anything = page.find_first_not_of("\r\n ") != std::string_view::npos;
    // After a page feed its CR LF ends the line, as the record itself writes it.
    if (holds_anything && !page.starts_with(bare)) out += page.starts_with("\r\n") ? std::string(bare) : mend;
    out += page;
    if (end < record.size()) out += form_feed;
    start = end + 1;
  }
  return out;
}

std::string clock_text(double seconds, const Variant& variant) {
  auto hours = static_cast<long long>(seconds / 3600);
  auto minutes = static_cast<long long>(seconds / 60) % 60;
  return variant.layout->hour_leading_zero ? fmt::format("{:02}:{:02}", hours, minutes)
                                           : fmt::format("{:>2}:{:02}", hours, minutes);
}

}  // namespace weighing
