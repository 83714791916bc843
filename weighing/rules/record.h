// The weighing record as a run writes it: page control, page heads, one line per batch, a
// separator after each load and the day total, in code page 949 bytes.
//
// The weights are calculated from the mix design, not measured, and the record looks like a
// scale's own log. So every page begins with a line that says so; the line counter does not
// count it, and printing puts it back on any page that lacks it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/date.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/record_layout.h"
#include "weighing/rules/sums.h"
#include "weighing/rules/variant.h"

namespace weighing {

struct BatchLine {
  double time = 0;  ///< seconds after midnight of the working day
  int number = 0;
  int design_code = 0;
  std::string truck;  ///< four characters as stored
  std::string type;   ///< type text of the mix
  Sums batch;         ///< its m³ and weights
};

class Record {
 public:
  /// `truck_numbers` false prints "   0" for every truck (the print condition c_yn "N").
  Record(const Variant& variant, text::Date day, int lines_per_page, bool truck_numbers);

  /// Before a load's first batch: the grading values its heads show and its moisture.
  void begin_load(const Corrections& values);
  void batch(const BatchLine& line);
  void end_load();
  void day_total(const Sums& totals);

  const std::string& bytes() const { return out_; }

 private:
  void put(std::string_view bytes);
  void page_control();
  std::string batch_text(const BatchLine& line) const;

  const Variant& v_;
  const RecordLayout& layout_;
  text::Date day_;
  int kan_;
  bool truck_numbers_;
  std::string out_;
  int lines_ = 0;
  bool mend_due_ = true;
  int loads_done_ = 0;
  bool first_batch_ = true;
  Corrections current_{}, previous_{};
};

/// The line at the top of every page, in code page 949, ended as the variant ends its heads.
std::string mend_line(const Variant& variant);
/// The record as it goes to the printer: every page (the text between page feeds) that holds
/// anything begins with the mend line.
std::string with_mend_on_every_page(std::string_view record, const Variant& variant);
/// A batch time as its line shows it: hours (not wrapped at 24), a colon and minutes.
std::string clock_text(double seconds, const Variant& variant);

}  // namespace weighing
