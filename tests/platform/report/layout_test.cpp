// Reading layouts, their errors, and what values, pictures and expressions come to, without
// printing: the composed pages hold every text as it will be printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/report/compose.h"
#include "platform/report/layout_reader.h"
#include "platform/report/picture.h"
#include "platform/text/failure.h"
#include "tests/platform/report/support.h"
#include "tests/support/temp_dir.h"

using namespace report;
using testing::HasSubstr;
using text::Decimal;
using text::Fault;

namespace {

// Layouts are written as files because the reader takes a path, and because the messages under
// test name the file and its line.
class LayoutTest : public testing::Test {
 protected:
  testing_support::TempDir dir;

  std::filesystem::path write(const std::string& name, const std::string& text) {
    report_test::write_file(dir / name, text);
    return dir / name;
  }
  /// The failure reading or composing a layout gives; fails the test when there is none.
  text::Failure failure(const std::string& layout_text, const Data& data = {}) {
    // Reading and composing share one try: errors of syntax come from read_layout, missing fields
    // and variables only from compose, when the data is there.
    try {
      compose(read_layout(write("broken.layout", layout_text)), data);
    } catch (const text::Failure& f) {
      return f;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a Failure still has
    // to be returned; the caller's own checks then fail as well.
    ADD_FAILURE() << "no failure for:\n" << layout_text;
    return text::Failure(Fault::program, "");
  }
  /// The texts of page `page`, in drawing order.
  static std::vector<std::string> texts(const Document& doc, std::size_t page = 0) {
    // A page number past the end throws from at() and does not read outside the pages. Boxes and
    // lines are passed over, so the result can be compared as a plain list.
    std::vector<std::string> out;
    for (const auto& op : doc.pages.at(page).ops)
      if (auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
  }
};

TEST_F(LayoutTest, ABrokenLayoutNamesItsFileAndLine) {
  const std::string band = "band detail height=10\n";
  struct {
    std::string text;
    int line;
    const char* says;
  } cases[] = {
      {"page width=210\nbnad detail height=10\n", 2, "알 수 없는 문장 bnad"},
      {band + "text x=0 y=0 w=20 h=5 \"열린 따옴표\n", 2, "따옴표"},
      {band + "text x=0 y=0 w=2O h=5 \"가\"\n", 2, "w=2O"},
      {band + "text x=0 y=8 w=20 h=5 \"띠 밖\"\n", 2, "띠 밖으로"},
      {band + "text x=0 y=0 w=20 h=5 \"가\" colour=red\n", 2, "알 수 없는 속성 colour"},
      {"text x=0 y=0 w=20 h=5 \"가\"\n", 1, "band가 있어야"},
      {"# heads\n\nband group_header 거래처 height=8\n", 3, "없는 묶음입니다: 거래처"},
      {band + "field x=0 y=0 w=20 h=5 value=\"SAHO +\"\n", 2, "식"},
      {band + "field x=0 y=0 w=20 h=5 value=\"left(SAHO, 2)\"\n", 2, "함수 left()"},
      {band + band, 2, "같은 띠"},
      {"total 합계 reset=report\n", 1, "sum="},
  };
  for (const auto& c : cases) {
    text::Failure f = failure(c.text);
    EXPECT_EQ(f.fault(), Fault::file_damaged) << c.text;
    // The name, the line and 행 are checked as one string, so that a number from elsewhere in the
    // message cannot pass for the line.
    EXPECT_THAT(f.what(), HasSubstr("broken.layout " + std::to_string(c.line) + "행")) << c.text;
    EXPECT_THAT(f.what(), HasSubstr(c.says)) << c.text;
  }
}

TEST_F(LayoutTest, AnErrorInAnIncludedFileNamesThatFile) {
  write("body.inc", "text x=0 y=0 w=20 h=5 \"가\"\nline x=0 y=0 x2=10\n");
  text::Failure f = failure("band detail height=10\ninclude \"body.inc\"\n");
  EXPECT_THAT(f.what(), HasSubstr("body.inc 2행: y2= 값이 필요합니다"));
  // A layout that includes a file which is not there counts as damaged itself, while a layout that
  // is not there gives file_missing below. Callers can tell the two apart.
  EXPECT_EQ(failure("include \"none.inc\"\n").fault(), Fault::file_damaged);
  try {
    read_layout(dir / "SONG99.layout");
    ADD_FAILURE();
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), Fault::file_missing);
    EXPECT_THAT(f.what(), HasSubstr("SONG99.layout"));
  }
}

TEST_F(LayoutTest, AMissingFieldVariableTableOrTotalIsNamedWithItsLine) {
  store::Result rows = report_test::table({{"SAHO", store::Type::text, 20, 0}}, {{"대성산업"}});
  Data data{.rows = rows.rows()};
  // HOCHING is given but lacks the field asked for, while SEO is not given at all. These are two
  // different messages.
  data.tables.emplace("HOCHING", rows.rows().front());
  data.variables["FINAME"] = std::string("ger_SONG");
  const std::string head = "band detail height=10\nfield x=0 y=0 w=20 h=5 value=SAHO\n";
  struct {
    std::string value;
    const char* says;
  } cases[] = {
      {"SAHOO", "자료에 필드 SAHOO가 없습니다"},
      {"$START_DATE", "변수 START_DATE가 없습니다"},
      {"HOCHING.출하자", "표 HOCHING에 필드 출하자가 없습니다"},
      {"SEO.man1", "표 SEO가 주어지지 않았습니다"},
      {"#소계", "합계 #소계가 양식에 없습니다"},
  };
  for (const auto& c : cases) {
    text::Failure f = failure(head + "field x=0 y=5 w=20 h=5 when=$FINAME value=\"" + c.value + "\"\n", data);
    EXPECT_EQ(f.fault(), Fault::field_missing) << c.value;
    EXPECT_THAT(f.what(), HasSubstr("broken.layout 3행: " + std::string(c.says))) << c.value;
  }
}

TEST(Picture, ShowsNumbersTextsAndDatesAsThePictureSays) {
  // Numbers are rounded to the decimals of the picture, with halves away from zero: -0.05 in 999.9
  // gives -0.1. A number too wide for its picture fills it with stars, so 12345 in 9,999 gives
  // five. For texts, separators that are already there are not put in twice: 1405 and 14:05 both
  // give 14:05. An empty text or date shows nothing.
  struct {
    Datum value;
    const char* picture;
    const char* shows;
  } cases[] = {
      {Decimal::from_text("1234.567"), "9,999.99", "1,234.57"},
      {Decimal::from_text("6.5"), "99.99", "6.50"},
      {Decimal::from_text("-0.05"), "999.9", "-0.1"},
      {Decimal(12345), "9,999", "*****"},  // never a cut number
      {Decimal(7), "999", "7"},
      {Decimal(0), "@Z 9,999.99", ""},
      {std::string("1405"), "99:99", "14:05"},
      {std::string("14:05"), "99:99", "14:05"},
      {std::string("1-240"), "9-999", "1-240"},
      {std::string(""), "99:99", ""},
      {std::string("ae감수제"), "@!", "AE감수제"},
      {std::string("abc"), "!XX", "Abc"},
      {std::string("6.5"), "99.99", "6.50"},  // a number held as text
      {text::Date(2026, 1, 5), "YYYY년 MM월 DD일", "2026년 01월 05일"},
      {text::Date(2026, 1, 5), "", "2026.01.05"},
      {text::Date(), "YYYY.MM.DD", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(c.value, c.picture), c.shows) << c.picture << " " << plain_text(c.value);
}

TEST_F(LayoutTest, ExpressionsComputeWhatTheItemsPrint) {
  // One row feeds every expression. Positions count from 1, so mid(BHAP, 4, 3) takes 240 out of
  // 25-240-15, and mid(BHAP, 8, 2) takes 15, which val() turns into a number for 15 + 1 = 16.
  store::Result rows = report_test::table({{"BHAP", store::Type::text, 12, 0},
                                           {"BNO", store::Type::text, 1, 0},
                                           {"CODE", store::Type::number, 2, 0},
                                           {"LUBE", store::Type::number, 5, 2},
                                           {"MOLTAL", store::Type::text, 1, 0}},
                                          {{"25-240-15", "3", "7", "6.00", ""}});
  Data data{.rows = rows.rows()};
  // The functions count characters and not bytes: the third and fourth of 대한레미콘 are 레미, though
  // each takes three bytes in UTF-8.
  data.variables = {{"결재칸수", Decimal(3)}, {"tform7", std::string("대한레미콘")}};
  // A sum keeps the decimals of its finer part: 6.00 + 7 gives 13.00. With a text on one side, +
  // joins the two instead, as in '제 ' + CODE.
  struct {
    const char* expr;
    const char* gives;
  } cases[] = {
      {"mid(BHAP, 4, 3)", "240"},
      {"mid($tform7, 3, 2)", "레미"},
      {"val(mid(BHAP, 8, 2)) + 1", "16"},
      {"'제 ' + CODE + '번'", "제 7번"},
      {"LUBE + CODE", "13.00"},
      {"LUBE - 0.5", "5.50"},
      {"iif(BNO = '1' or BNO = '3', '1호기', '2호기')", "1호기"},
      {"iif(empty(MOLTAL), '없음', MOLTAL)", "없음"},
      {"iif($결재칸수 >= 3 and not (CODE < 7), 'Y', 'N')", "Y"},
      {"iif(CODE <> 7, 'Y', 'N')", "N"},
      {"trim('  가 ') + '|'", "가|"},
  };
  std::string layout = "band detail height=200\n";
  // Each expression gets a field of its own, 10 mm below the last. The eleventh ends at 100 + 8 =
  // 108 mm, well within the band's 200; a longer table must stay below that height.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    layout += "field x=0 y=" + std::to_string(i * 10) + " w=50 h=8 value=\"" + cases[i].expr + "\"\n";
  auto got = texts(compose(read_layout(write("expr.layout", layout)), data));
  // The counts must agree before the loop, which uses the index of a printed text to find its
  // case.
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], cases[i].gives) << cases[i].expr;
}

TEST_F(LayoutTest, TotalsResetWithTheirGroupAndPageAndBandsPrintWhenAsked) {
  // Two customers over two pages: the page total starts again on every page, the group total
  // with every customer, the report total never; rows whose detail does not print still count.
  std::vector<std::vector<std::string>> values;
  values.reserve(9);
  // Five loads of 1.00 fail the band's condition LUBE > 1 and so print no detail, yet they make up
  // the whole subtotal of customer A.
  for (int i = 0; i < 5; ++i) values.push_back({"A", "1.00"});
  for (int i = 0; i < 4; ++i) values.push_back({"B", "2.00"});
  store::Result rows =
      report_test::table({{"SCODE", store::Type::text, 6, 0}, {"LUBE", store::Type::number, 5, 2}}, values);
  auto doc =
      compose(read_layout(write("totals.layout", R"(page width=100 height=60 left=0 top=0 right=0 bottom=0
group 거래처 by=SCODE
total 소계 sum=LUBE reset=거래처
total 쪽계 sum=LUBE reset=page
total 합계 sum=LUBE
total 건수 count
band detail height=10 when="LUBE > 1"
field x=0 y=0 w=50 h=10 value=LUBE
band group_footer 거래처 height=10
field x=0 y=0 w=50 h=10 value="'소계 ' + SCODE + ' ' + #소계"
band summary height=10
field x=0 y=0 w=50 h=10 value="'합계 ' + #합계 + ' / ' + #건수"
band page_footer height=10
field x=0 y=0 w=50 h=10 value="'쪽계 ' + #쪽계 + ' ' + #page + '/' + #pages"
)")),
              {.rows = rows.rows()});
  // The page is 60 mm high and its footer takes 10, which leaves room for five bands of 10: the
  // footer of A and the four details of B. The footer of B has to go to the second page.
  ASSERT_EQ(doc.pages.size(), 2u);
  using V = std::vector<std::string>;
  // The page total is 5 × 1.00 + 4 × 2.00 = 13.00, as all nine rows were counted before the page
  // ended.
  EXPECT_EQ(texts(doc, 0), (V{"소계 A 5.00", "2.00", "2.00", "2.00", "2.00", "쪽계 13.00 1/2"}));
  // No row is counted on this page, so its total is back at 0, while the report total still stands
  // at 13.00 over 9 rows.
  EXPECT_EQ(texts(doc, 1), (V{"소계 B 8.00", "합계 13.00 / 9", "쪽계 0 2/2"}));
}

}  // namespace
