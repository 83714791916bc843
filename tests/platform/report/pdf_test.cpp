// The PDF file a report is printed to, read back by poppler: each font embedded as a subset,
// and the page drawn as the painter draws it for a printer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/report/output.h"
#include "platform/report/paint.h"
#include "tests/platform/report/support.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace report;
using testing::HasSubstr;

namespace {

TextOp text(double x, double y, double w, const std::string& s, Font font = {}, Align align = Align::left) {
  return TextOp{.x = x, .y = y, .w = w, .h = 9, .text = s, .font = font, .align = align, .wrap = false};
}

/// A page of what tickets and reports draw: filled and empty boxes, lines, Hangul and Latin in
/// plain and bold faces, a bold face that is drawn heavier than it is, signs, a wrapped text.
Document sample() {
  Font bold{.bold = true}, title{.family = "NanumMyeongjo", .size = 22, .bold = true};
  Page page{.ops = {
                BoxOp{.x = 10, .y = 10, .w = 60, .h = 12, .pen = 0.25, .fill = "#e6e6e6"},
                BoxOp{.x = 70, .y = 10, .w = 60, .h = 12, .pen = 0.5, .fill = ""},
                BoxOp{.x = 10, .y = 24, .w = 120, .h = 3, .pen = 0, .fill = "#404040"},
                LineOp{.x1 = 10, .y1 = 30, .x2 = 130, .y2 = 30, .pen = 0.8},
                text(10, 40, 120, "레 미 콘   납 품 서", title, Align::center),
                text(12, 11.5, 56, "납품처 (주)한빛종합건설", bold),
                text(72, 11.5, 56, "7.00 ㎥ ± 1.5 %", {}, Align::right),
                text(10, 55, 120, "Café 0.30kg/㎥ 이하 KS F 4009", {.size = 12}),
                TextOp{.x = 10,
                       .y = 70,
                       .w = 50,
                       .h = 30,
                       .text = "위와 같이 납품합니다 인수자 확인 후 서명하여 주십시오",
                       .font = {},
                       .align = Align::left,
                       .wrap = true},
            }};
  return Document{.name = "SAMPLE", .width = 140, .height = 110, .pages = {page}};
}

class PdfTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override {
    report_test::ensure_app();
    std::filesystem::create_directories(dir / "paper");
  }
};

/// The darkness (0 white, 1 black) of each square of `side` pixels.
std::vector<double> ink(const QImage& image, int side) {
  QImage g = image.convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> squares;
  for (int y = 0; y + side <= g.height(); y += side)
    for (int x = 0; x + side <= g.width(); x += side) {
      double sum = 0;
      for (int j = y; j < y + side; ++j)
        for (int i = x; i < x + side; ++i) sum += 255 - g.constScanLine(j)[i];
      squares.push_back(sum / (255.0 * side * side));
    }
  return squares;
}

TEST_F(PdfTest, EachFontDrawnIsEmbeddedAsASubsetOfItsGlyphs) {
  auto pdf = print(sample(), {.pdf_folder = dir / "paper"});
  std::string fonts = testing_support::run({"/usr/bin/pdffonts", pdf.string()}).out;
  for (const char* face : {"NanumGothic ", "NanumGothicBold ", "NanumMyeongjoBold "}) {
    std::size_t at = fonts.find(std::string("+") + face);
    ASSERT_NE(at, std::string::npos) << face << "\n" << fonts;
    std::string line = fonts.substr(at, fonts.find('\n', at) - at);
    EXPECT_THAT(line, testing::ContainsRegex("CID TrueType +Identity-H +yes +yes +yes")) << line;
  }
  std::string all = report_test::squeeze(report_test::pdf_text(pdf));
  for (const char* s : {"레미콘납품서", "납품처(주)한빛종합건설", "7.00㎥±1.5%", "Café0.30kg/㎥이하KSF4009",
                        "위와같이납품합니다"})
    EXPECT_THAT(all, HasSubstr(s));
}

TEST_F(PdfTest, ThePageIsDrawnAsThePainterDrawsIt) {
  Document doc = sample();
  auto pdf = print(doc, {.pdf_folder = dir / "paper"});
  constexpr int dpi = 150;
  testing_support::run({"/usr/bin/pdftoppm", "-r", std::to_string(dpi), "-png", "-singlefile", pdf.string(),
                        (dir / "read").string()});
  QImage read(QString::fromStdString((dir / "read.png").string()));
  ASSERT_FALSE(read.isNull());
  QImage painted(read.size(), QImage::Format_RGB32);
  painted.fill(Qt::white);
  {
    QPainter p(&painted);
    paint_page(p, doc.pages[0], dpi / 25.4);
  }
  // Squares of about 2.7 mm: a glyph, box or line missing, misplaced or of another weight
  // changes the darkness of its squares far more than two ways of smoothing edges do.
  auto a = ink(read, 16), b = ink(painted, 16);
  ASSERT_EQ(a.size(), b.size());
  double worst = 0, total = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    worst = std::max(worst, std::abs(a[i] - b[i]));
    total += b[i];
  }
  EXPECT_GT(total, 50);  // the page has ink to compare
  EXPECT_LT(worst, 0.15);
}

}  // namespace
