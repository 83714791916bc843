// Printing to PDF and reading the paper back with poppler: what a reader of the printout sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/report/compose.h"
#include "platform/report/layout_reader.h"
#include "platform/report/output.h"
#include "platform/text/failure.h"
#include "tests/platform/report/support.h"
#include "tests/support/temp_dir.h"

using namespace report;
using report_test::pdf_text;
using report_test::pdf_words;
using report_test::squeeze;
using testing::HasSubstr;
using testing::Not;

namespace {

// Each kind of band is used once, with totals that start again for every customer (소계, 건수) and one
// that runs through the report (합계). The printable width is 210 - 15 - 15 = 180 mm, which the
// title, the rule and the page footer fill exactly; a wider margin would push them off the page.
const char* const daily = R"(# Shipments by customer
page width=210 height=297 left=15 top=12 right=15 bottom=12
font name=NanumGothic size=9
group 거래처 by=SCODE
total 소계 sum=LUBE reset=거래처
total 건수 count reset=거래처
total 합계 sum=LUBE
band title height=14
text  x=0 y=0 w=180 h=10 "거래처별 출하일보" size=16 bold align=center
band page_header height=8
text  x=0 y=0 w=25 h=7 "코드" bold
text  x=25 y=0 w=70 h=7 "거 래 처 명" bold
text  x=95 y=0 w=30 h=7 "차번호" bold
text  x=125 y=0 w=40 h=7 "출하량" bold align=right
line  x=0 y=7.5 x2=180 y2=7.5
band group_header 거래처 height=7
field x=0 y=0 w=25 h=7 value=SCODE
field x=25 y=0 w=70 h=7 value=SAHO
band detail height=6
field x=95 y=0 w=30 h=6 value=CNO
field x=125 y=0 w=40 h=6 value=LUBE picture="9,999.99" align=right
band group_footer 거래처 height=8
field x=25 y=0 w=70 h=7 value="trim(SAHO) + ' 소계 (' + #건수 + '건)'"
field x=125 y=0 w=40 h=7 value=#소계 picture="9,999.99" align=right
band summary height=9
text  x=25 y=1 w=70 h=7 "총  합  계" bold
field x=125 y=1 w=40 h=7 value=#합계 picture="99,999.99" align=right bold
band page_footer height=6
field x=0 y=0 w=180 h=6 value="#page + ' / ' + #pages + ' 쪽'" align=center
)";

class PrintTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  // Printing draws text through Qt, which needs its application first.
  void SetUp() override { report_test::ensure_app(); }

  // Writes the text under the given name and reads it back. The name matters beyond error
  // messages: the PDF is named after it.
  Layout layout(const std::string& name, const std::string& text) {
    report_test::write_file(dir / name, text);
    return read_layout(dir / name);
  }
  std::filesystem::path to_pdf(const Document& doc) {
    // The folder is made here because print() does not make it, as the last test shows. Calling
    // this again for a folder that exists does no harm.
    std::filesystem::create_directories(dir / "paper");
    return print(doc, {.pdf_folder = dir / "paper"});
  }
};

store::Result shipments() {
  std::vector<std::vector<std::string>> rows;
  struct {
    const char *code, *name, *lube;
    int loads;
  } customers[] = {{"100001", "한빛건설(주)", "6.00", 30},
                   {"200002", "서울특별시 도로과", "5.50", 25},
                   {"300003", "대성산업", "1.25", 40}};
  // Rows come customer by customer, so each SCODE forms one unbroken run and gets one head and one
  // subtotal.
  for (const auto& c : customers)
    for (int i = 0; i < c.loads; ++i) rows.push_back({c.code, c.name, std::to_string(1200 + i), c.lube});
  return report_test::table({{"SCODE", store::Type::text, 6, 0},
                             {"SAHO", store::Type::text, 30, 0},
                             {"CNO", store::Type::text, 4, 0},
                             {"LUBE", store::Type::number, 6, 2}},
                            rows);
}

TEST_F(PrintTest, PagesCarryTheirHeadsGroupsSubtotalsTotalsAndNumbers) {
  store::Result rows = shipments();
  Document doc = compose(layout("daily.layout", daily), {.rows = rows.rows()});
  // The 95 details alone need 95 × 6 = 570 mm. A page offers 297 - 24 - 8 - 6 = 259 mm between its
  // head and foot, so there must be at least three.
  ASSERT_GE(doc.pages.size(), 3u);
  auto pdf = to_pdf(doc);
  int pages = static_cast<int>(doc.pages.size());
  for (int p = 1; p <= pages; ++p) {
    // squeeze() takes the spaces out, so the expected strings are written without them and do not
    // depend on how poppler spaces the words.
    std::string page = squeeze(pdf_text(pdf, p));
    EXPECT_THAT(page, HasSubstr("코드거래처명차번호출하량\n")) << "page " << p;
    EXPECT_THAT(page, HasSubstr(std::to_string(p) + "/" + std::to_string(pages) + "쪽")) << "page " << p;
  }
  EXPECT_THAT(squeeze(pdf_text(pdf, 1)), HasSubstr("거래처별출하일보"));
  EXPECT_THAT(squeeze(pdf_text(pdf, 2)),
              Not(HasSubstr("거래처별출하일보")));  // the title opens the report only
  std::string all = squeeze(pdf_text(pdf));
  EXPECT_THAT(all, HasSubstr("200002서울특별시도로과\n"));
  EXPECT_THAT(all, HasSubstr("한빛건설(주)소계(30건)180.00\n"));
  EXPECT_THAT(all, HasSubstr("서울특별시도로과소계(25건)137.50\n"));
  EXPECT_THAT(all, HasSubstr("대성산업소계(40건)50.00\n"));
  EXPECT_THAT(all, HasSubstr("총합계367.50\n"));
  // Looking at the last page alone shows where the total stands, which the search through the
  // whole text above cannot.
  EXPECT_THAT(squeeze(pdf_text(pdf, pages)), HasSubstr("총합계367.50"));  // the summary closes the last page
  EXPECT_EQ(all.find('\x01'), std::string::npos);
}

TEST_F(PrintTest, AnItemPrintsWhereItsMillimetresSay) {
  // Prints the same two texts at a given x and returns their words, so that two printouts can be
  // compared.
  auto place = [&](double x) {
    std::ostringstream text;
    text << "page width=210 height=297 left=10 top=10 right=10 bottom=10\n"
         << "band title height=50\n"
         << "text x=" << x << " y=30 w=60 h=8 \"왼쪽맞춤\"\n"
         << "text x=" << x << " y=40 w=60 h=8 \"오른쪽맞춤\" align=right\n";
    auto pdf = to_pdf(compose(layout("place.layout", text.str()), {}));
    auto words = pdf_words(pdf);
    // An ASSERT cannot be used here, as it returns without a value and this lambda returns the
    // words. The sizes are asserted again below, before the words are indexed.
    EXPECT_EQ(words.size(), 2u);
    return words;
  };
  auto at20 = place(20), at25 = place(25);
  ASSERT_EQ(at20.size(), 2u);
  ASSERT_EQ(at25.size(), 2u);
  constexpr double k = report_test::points_per_mm;
  // Against the page the tolerance is wide, because a glyph does not fill its box to the edge.
  EXPECT_NEAR(at20[0].x_min / k, 10 + 20, 0.5);       // left edge at margin + x
  EXPECT_NEAR(at20[1].x_max / k, 10 + 20 + 60, 0.5);  // right edge at margin + x + w
  EXPECT_NEAR(at20[0].y_max / k, 10 + 30 + 8, 3.0);   // within its box, below the margin
  // Between two printouts the space around the glyphs is the same and cancels out, so the 5 mm can
  // be checked to 0.05.
  EXPECT_NEAR((at25[0].x_min - at20[0].x_min) / k, 5, 0.05);
  EXPECT_NEAR((at25[1].x_max - at20[1].x_max) / k, 5, 0.05);
  // Only x was changed, so the height on the page must stay the same.
  EXPECT_NEAR(at25[0].y_min, at20[0].y_min, 0.01);
}

TEST_F(PrintTest, EveryJobIsANewFileAndNoneIsReplaced) {
  Layout l = layout("SONG10.layout", "band title height=20\ntext x=0 y=0 w=50 h=10 \"첫 장\"\n");
  auto first = to_pdf(compose(l, {}));
  std::ifstream in(first, std::ios::binary);
  // The first file is read in full before the second job runs; read later, it could not show that
  // it had been overwritten.
  std::string before((std::istreambuf_iterator<char>(in)), {});
  auto second = to_pdf(compose(l, {}));
  EXPECT_NE(first, second);
  // The name is that of the layout without its extension, followed by a number that goes up with
  // each job in the folder.
  EXPECT_EQ(first.filename(), "SONG10-0001.pdf");
  EXPECT_EQ(second.filename(), "SONG10-0002.pdf");
  std::ifstream again(first, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  EXPECT_THAT(squeeze(pdf_text(second)), HasSubstr("첫장"));
}

// A folder that is missing and a printer that is unknown give the same fault, so a caller handles
// both kinds of destination in one way.
TEST_F(PrintTest, APrinterThatCannotPrintFailsAsAPrinterFault) {
  Document doc = compose(layout("a.layout", "band title height=20\ntext x=0 y=0 w=50 h=10 \"x\"\n"), {});
  for (const Destination& to :
       {Destination{.pdf_folder = dir / "no such folder"}, Destination{.printer = "없는 프린터"}}) {
    try {
      print(doc, to);
      ADD_FAILURE() << "printed";
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), text::Fault::printer) << f.what();
    }
  }
  // The failed job must not have made the folder either: a mistyped path would then quietly
  // collect printouts.
  EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
}

}  // namespace
