// The seven report layouts printed to PDF and read back with poppler: headings, approval boxes,
// rows, subtotals, totals and page numbers as a reader of the paper finds them, on the
// constructed month and on a month long enough for several pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/rules/report_catalogue.h"
#include "common/screens/report_printing.h"
#include "platform/host/site.h"
#include "platform/report/output.h"
#include "tests/common/rules/month_fixture.h"
#include "tests/platform/report/support.h"
#include "tests/support/temp_dir.h"

using namespace common;
using report_test::squeeze;
using testing::HasSubstr;
using testing::Not;
using text::Date;

namespace {

// The layouts are read straight from the source tree, so a change to one of them is tested without
// copying it.
const std::filesystem::path layouts = std::filesystem::path(KESTAL_SOURCE_DIR) / "print";

// Works below the screens: a report is built from gathered figures, composed through its layout,
// printed to PDF and read back as text. No session or form takes part.
class ReportLayoutsTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  host::Site site;
  ReportContext context = office_reports(Date(2026, 3, 10), Date(2026, 3, 11));

  void SetUp() override {
    // Composing and printing use Qt, so the application object has to be there first.
    report_test::ensure_app();
    site.texts = {{"tform7", "대한레미콘(주)"}, {"tform8", "경기도 화성시 레미콘로 12"}};
    // The titles are kept by number of boxes, at index count - 1: three boxes use titles[2], five
    // use titles[4]. They are listed from right to left, so this row is read on paper as 담당, 대리,
    // 실장.
    context.approvals.count = 3;
    context.approvals.titles[2] = {"실  장", "대  리", "담  당"};
  }
  /// The printout's text, and its pages.
  std::pair<std::string, std::size_t> printed(const Report& r, const MonthFigures& f) {
    // The text is squeezed, that is, without the blanks between columns, so tests look for cells
    // run together. The page count comes from the composed document, not from the PDF.
    report::Document doc = compose_report(layouts, context, f, r, site);
    std::filesystem::create_directories(dir / "paper");
    auto pdf = report::print(doc, {.pdf_folder = dir / "paper"});
    return {squeeze(report_test::pdf_text(pdf)), doc.pages.size()};
  }
};

// What the reports are built from, gathered once for a folder and a period. The members are
// initialised in the order they are declared, and the figures and the water trips read the table,
// so the table has to stay first.
struct Month {
  MonthTable table;
  MonthFigures figures;
  GatheredDays water;
  std::vector<store::Row> schedule;
  Month(const std::filesystem::path& dir, Period p)
      : table(gather_month(p, report_fixture::files_in(dir))),
        figures(month_figures(table)),
        water(gather_days(model::DayFile::water_trips, table.month, report_fixture::files_in(dir))),
        schedule(std::filesystem::exists(dir / "YEDBF") ? report_fixture::schedule_copy(dir)
                                                        : std::vector<store::Row>{}) {}
  Report report(int n) const {
    return build_report(n, {table, figures, water.days, schedule, Date(2026, 3, 11)});
  }
};

TEST_F(ReportLayoutsTest, EachLayoutPrintsItsHeadingBoxesRowsAndTotals) {
  report_fixture::write_month(dir.path());
  Month m(dir.path(), context.period);
  // Keyed by report number. Neighbouring cells run together in these strings: "합계40.509" is the
  // sum 40.50 followed by the count 9 of the next column.
  const std::map<int, std::vector<std::string>> expected = {
      {1,
       {"거래처별출하일보", "한빛건설(주)소계18.00", "총합계40.50", "사급23.50", "관급17.00",
        "월계(사급+관급)58.00"}},
      {3, {"인수증별출하일보", "100001한빛건설(주)0001판교현장1-24025-240-156.002", "총합계40.5011"}},
      {4, {"규격별출하일보", "1-21025-210-12보통17.00", "총합계(3규격)40.50"}},
      {5, {"차량별출하일보", "1201김철수14.503", "합계40.509", "출하량17.50㎥,회전수4"}},
      {6,
       {"거래처별상세", "2026년03월11일", "20004경기도건설본부", "2026.03.10일계(6매)23.00",
        "총합계(10매)40.50"}},
      {7, {"예정별출하일보", "520004경기도건설본부", "예정합계(7건)113.00", "관급43.00"}},
      {8, {"차량별상세일보", "1203박민수소계22.00", "총합계40.50", "58.00"}},
  };
  // Driven by the catalogue, so a report added there is printed here too. It then needs an entry
  // in the table above, because at() throws for a number that is not in it.
  for (const auto& def : report_catalogue()) {
    // Names the layout in each failure message of this round.
    SCOPED_TRACE(std::string(def.layout));
    auto [text, pages] = printed(m.report(def.number), m.figures);
    for (const std::string& common_part :
         {std::string("대한레미콘(주)"), std::string("기간:2026.03.10~2026.03.11"),
          std::string("월계:2026.03.01부터2026.03.11까지"), std::string("담당대리실장"),
          fmt::format("{}/{}쪽", pages, pages)})
      EXPECT_THAT(text, HasSubstr(common_part));
    for (const auto& part : expected.at(def.number)) EXPECT_THAT(text, HasSubstr(part));
  }
}

TEST_F(ReportLayoutsTest, TheApprovalBoxesFollowTheirCount) {
  std::vector<DayRows> water;
  std::vector<store::Row> schedule;
  MonthTable empty;
  MonthFigures none;
  Report r = build_report(1, {empty, none, water, schedule, Date(2026, 3, 11)});
  context.approvals.count = 0;
  auto [bare, pages] = printed(r, none);
  EXPECT_THAT(bare, Not(HasSubstr("결재")));
  EXPECT_THAT(bare, HasSubstr("총합계0.00"));  // an empty month prints zero totals
  // The same report is printed again with only the context changed, as the boxes belong to the
  // context and not to the report.
  context.approvals.count = 5;
  context.approvals.titles[4] = {"사장", "전무", "부장", "과장", "담당"};
  EXPECT_THAT(printed(r, none).first, HasSubstr("담당과장부장전무사장"));
}

TEST_F(ReportLayoutsTest, AMonthOfSeveralPagesKeepsHeadsSubtotalsAndTotalsOnTheRightPages) {
  // Three customers, each with forty orders of one ticket a day: report 1 runs over pages.
  std::vector<report_fixture::Ticket> tickets;
  const char* who[] = {"A", "B", "C"};
  // Order 4 is numbered 44, so a customer's forty numbers stay distinct. Odd orders carry 6.00 and
  // even ones 4.50, which makes 120.00 + 90.00 = 210.00 a customer and 630.00 in all. The last
  // value numbers the tickets from 1 to 120.
  for (int c = 0; c < 3; ++c)
    for (int code = 1; code <= 40; ++code)
      tickets.push_back({who[c], code == 4 ? 44 : code, "1201", code % 2 ? "6.00" : "4.50", 0, "1",
                         Date(2026, 3, 10), static_cast<int>(tickets.size()) + 1});
  report_fixture::write_tickets(dir / "SODBF" / "SO260310.DBF", tickets);
  // Only this one day's tickets were written, without the constructed month, so the totals below
  // come from them alone.
  Month m(dir.path(), context.period);
  Report r = m.report(1);
  // The three customers use the same order numbers, yet each order of each customer must keep its
  // own row.
  ASSERT_EQ(r.rows.size(), 120u);
  report::Document doc = compose_report(layouts, context, m.figures, r, site);
  // At least three pages, so that there is one which is neither the first nor the last.
  ASSERT_GE(doc.pages.size(), 3u);
  std::filesystem::create_directories(dir / "paper");
  auto pdf = report::print(doc, {.pdf_folder = dir / "paper"});
  int n = static_cast<int>(doc.pages.size());
  std::string all;
  for (int p = 1; p <= n; ++p) {
    std::string page = squeeze(report_test::pdf_text(pdf, p));
    EXPECT_THAT(page, HasSubstr("예정코드거래처명코드현장명코드배합명출하량")) << "page " << p;
    EXPECT_THAT(page, HasSubstr(fmt::format("{}/{}쪽", p, n)));
    all += page;
  }
  // A row's first three cells are joined and squeezed as the page text was. They may be on any
  // page, but must stand together there.
  for (const auto& row : r.rows.rows())
    EXPECT_THAT(all, HasSubstr(squeeze(row.text(0) + row.text(1) + row.text(2)))) << "order " << row.text(0);
  // 20 orders of 6.00 and 20 of 4.50 a customer.
  for (const char* subtotal :
       {"한빛건설(주)소계210.00", "서울시도로과소계210.00", "대성산업소계210.00", "총합계630.00"})
    EXPECT_THAT(all, HasSubstr(subtotal));
}

}  // namespace
