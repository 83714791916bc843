// The approval boxes of the printed reports: how many boxes each report carries and their
// titles, one row per report in TDBF\SEO, keyed by the report's layout name. A report met for
// the first time gets three boxes "담  당", "대  리", "실  장".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/store/schema.h"
#include "platform/store/workspace.h"

namespace seo {
using store::Field;
inline constexpr Field<std::string> SEO{"seo"};  ///< the report's layout name
inline constexpr Field<int> NO1{"no1"};          ///< number of boxes, 0 to 5
inline constexpr Field<std::string> MAN1{"man1"}, MAN2{"man2"}, MAN3{"man3"}, MAN4{"man4"}, MAN5{"man5"};
inline constexpr Field<std::string> SEONO{"seono"};  ///< kept for the weighing records' plant row
inline constexpr std::array<const Field<std::string>*, 5> titles{&MAN1, &MAN2, &MAN3, &MAN4, &MAN5};
std::vector<store::FieldSpec> fields();
}  // namespace seo

namespace common {

inline constexpr int max_approval_boxes = 5;

/// The boxes as the layouts print them: `count` boxes, and for each count n the titles
/// 결재<n><k> (k = 1 .. n). Box k of n holds title man(n - k + 1), so 결재<n><n> is the first
/// title. The titles of other counts keep what an earlier lookup left.
struct Approvals {
  int count = 0;
  std::array<std::array<std::string, max_approval_boxes>, max_approval_boxes> titles{};
  /// 결재<n><k>, n and k from 1.
  const std::string& title(int n, int k) const { return titles[n - 1][k - 1]; }
};

/// Finds the row of `report` (blanks around it and letter case ignored), appending one with the
/// defaults when there is none, makes it `seo`'s current row and copies it into `boxes`. Throws
/// text::Failure (bad_value) for a stored count outside 0 to 5, which no layout can print.
void look_up_approvals(store::Cursor& seo, const std::string& report, Approvals& boxes);

}  // namespace common
