// The six delivery-ticket layouts, printed from a print-buffer row and read back off the paper.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/report/compose.h"
#include "platform/report/layout_reader.h"
#include "platform/report/output.h"
#include "tests/platform/report/support.h"
#include "tests/platform/report/ticket_sample.h"
#include "tests/support/temp_dir.h"

using namespace report;
using report_test::squeeze;
using testing::HasSubstr;
using testing::Not;

namespace {

// `layout` is both the file's name under print/ and the test's name, so it must be unique and made
// of letters, digits or underscores. `bno` goes into the ticket; `plant` and `other_firm` are only
// what the paper is expected to show.
struct Case {
  const char* layout;
  const char* bno;
  const char* plant;
  bool other_firm;
};

class TicketTest : public testing::TestWithParam<Case> {
 protected:
  testing_support::TempDir dir;
  void SetUp() override { report_test::ensure_app(); }
};

TEST_P(TicketTest, PrintsTheLoadTheMixTheSettingsAndTheSignatureBoxes) {
  const Case& c = GetParam();
  auto sample = report_test::ticket_sample(c.bno, "3공구 B동 지하주차장 기초 매트");
  // The layouts come from the source tree, so the test covers the very files kept there.
  Layout layout =
      read_layout(std::filesystem::path(KESTAL_SOURCE_DIR) / "print" / (std::string(c.layout) + ".layout"));
  Document doc = compose(layout, sample.data());
  // The text below is read from all pages at once, so a second page has to be ruled out here.
  ASSERT_EQ(doc.pages.size(), 1u);
  auto pdf = print(doc, {.pdf_folder = dir.path()});
  std::string text = squeeze(report_test::pdf_text(pdf));
  // The expected texts have no blanks because squeeze() took them out of the page: "KS F 4009
  // 인증제품" becomes "KSF4009인증제품". Some join two fields: air1 4.5 and air2 1.5 give "4.5±1.5%".
  for (const char* expected : {"No.37",
                               "레미콘납품서",
                               "2026년01월05일",
                               "제8회(예정3번)",
                               "(주)한빛종합건설",
                               "판교제2테크노밸리신축공사(3공구B동지하주차장기초매트)",
                               "1204",
                               "박철수",
                               "14:05",
                               "6.00㎥",
                               "48.00㎥",
                               "보통2524015",
                               "25-240-15(1-240)",
                               "AE감수제",
                               "보통포틀랜드",
                               "25mm쇄석",
                               "세척사",
                               "4.5±1.5%",
                               "0.30kg/㎥이하",
                               "KSF4009인증제품",
                               "출하확인",
                               "인수자확인",
                               "김영호",
                               "대한레미콘(주)용인공장",
                               c.plant})
    EXPECT_THAT(text, HasSubstr(expected)) << c.layout;
  // The sample holds the same mortar values for every plant digit, so the digit alone decides
  // whether they print. The std::string makes == compare characters, not pointers.
  bool mortar = c.bno == std::string("3") || c.bno == std::string("4");
  // The text is "1:2" and "1.50㎥" run together by squeeze(). Comparing with a bool also checks
  // that the line is absent for the other digits.
  EXPECT_EQ(text.find("몰탈1:21.50㎥") != std::string::npos, mortar) << c.layout;
  EXPECT_EQ(text.find("타사출하") != std::string::npos, c.other_firm) << c.layout;
  // Nothing runs into the margins: every word lies within the printable area of the A5 sheet.
  constexpr double k = report_test::points_per_mm;
  // Boxes come in points and are divided into millimetres. With margins of 8 mm and 0.2 mm of
  // tolerance, a word may reach 140.2 mm across and 202.2 mm down.
  for (const auto& w : report_test::pdf_words(pdf)) {
    EXPECT_GE(w.x_min / k, 8 - 0.2) << w.text;
    EXPECT_LE(w.x_max / k, 148 - 8 + 0.2) << w.text;
    EXPECT_LE(w.y_max / k, 210 - 8 + 0.2) << w.text;
  }
}

// Runs once, outside the layout cases, so GetParam() can't be used here.
TEST_F(TicketTest, AMixWithoutItsCodePrintsNoEmptyBrackets) {
  auto sample = report_test::ticket_sample();
  sample.buffer.rows().front()[store::Field<std::string>("BCODE")] = std::string();
  Layout layout = read_layout(std::filesystem::path(KESTAL_SOURCE_DIR) / "print" / "SONG30.layout");
  std::string text =
      squeeze(report_test::pdf_text(print(compose(layout, sample.data()), {.pdf_folder = dir.path()})));
  // Shows that the mix itself was printed, so the missing brackets are not due to a missing line.
  // The site remark is empty here too, so its brackets fall under the same check.
  EXPECT_THAT(text, HasSubstr("25-240-15"));
  EXPECT_THAT(text, Not(HasSubstr("()")));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TicketTest,
    testing::Values(Case{"SONG10", "1", "1호기", false}, Case{"SONG11", "3", "1호기", true},
                    Case{"SONG20", "2", "2호기", false}, Case{"SONG21", "4", "2호기", true},
                    Case{"SONG30", "2", "2호기", false}, Case{"SONG31", "1", "1호기", true}),
    [](const auto& info) { return std::string(info.param.layout); });

}  // namespace
