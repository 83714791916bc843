/*
 * Finds or creates a report's row in the approval table and copies its box count and titles for
 * the layouts. The cursor carries the result between the steps: both the search and the append
 * have to leave it on the report's row.
 */
#include "common/rules/approvals.h"

#include <algorithm>

#include "common/model/field_specs.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace seo {
std::vector<store::FieldSpec> fields() {
  using model::text_field;
  return {text_field("seo", 12),  model::number_field("no1", 1), text_field("man1", 10),
          text_field("man2", 10), text_field("man3", 10),        text_field("man4", 10),
          text_field("man5", 10), text_field("seono", 2)};
}
}  // namespace seo

namespace common {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 0x7F can be as plain char.
std::string folded(std::string_view s, bool drop_inner_blanks) {
  std::string out;
  for (char c : text::trim(s))
    if (!(drop_inner_blanks && c == ' '))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool finds(store::Cursor& seo, const std::string& wanted) {
  for (seo.top(); !seo.eof(); seo.next())
    if (folded(seo.row().get(seo::SEO), false) == wanted) return true;
  return false;
}

}  // namespace

void look_up_approvals(store::Cursor& seo, const std::string& report, Approvals& boxes) {
  if (!finds(seo, folded(report, true)))
    seo.append([&](store::Row& r) {
      r[seo::SEO] = report;
      r[seo::NO1] = 3;
      r[seo::MAN1] = "담  당";
      r[seo::MAN2] = "대  리";
      r[seo::MAN3] = "실  장";
    });
  store::Row row = seo.row();
  int n = row.get(seo::NO1);
  // Checked before boxes is touched, since the count becomes an array index below; on failure
  // boxes keeps its former contents.
  if (n < 0 || n > max_approval_boxes)
    throw text::Failure(text::Fault::bad_value,
                        "결재 칸수는 0에서 5까지입니다: " + report + " " + std::to_string(n) + "칸");
  boxes.count = n;
  // Fills the row in reverse: with n = 3, man1 goes to titles[2][2] and man3 to titles[2][0]. A
  // count of 0 copies nothing.
  for (int i = 1; i <= n; ++i) boxes.titles[n - 1][n - i] = row.get(*seo::titles[i - 1]);
}

}  // namespace common
