// The screens' figures read right at their size on any desktop, whatever hinting and
// antialiasing the desktop's font settings ask for: a decimal point sits on the digits' line and
// a comma goes below it; ㎥ and ㎡ show their small 3 and 2. Each setting runs in a process of
// its own, since the font settings are read once per process.
#include "common/screens/theme.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/box.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace {

/// The lowest row with ink in columns [from, to) of `image`, or -1.
int lowest_ink(const QImage& image, int from, int to) {
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x)
      if (qGray(image.pixel(x, y)) < 160) return y;
  return -1;
}

struct Marks {
  int digit, mark;
};

/// Where the ink of the digit and of the mark after it ends, for "0" + mark + "0" drawn in `font`.
Marks drawn(const QFont& font, QChar mark) {
  QImage image(80, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  const int x = 10, baseline = 40;
  p.drawText(x, baseline, QString("0") + mark + "0");
  p.end();
  QFontMetrics m(font);
  int zero = m.horizontalAdvance("0"), with_mark = m.horizontalAdvance(QString("0") + mark);
  return {lowest_ink(image, x + 1, x + zero - 1), lowest_ink(image, x + zero, x + with_mark)};
}

/// The desktop's own settings as fontconfig gives them to every program.
struct Setting {
  const char* name;
  const char* edits;
};
const Setting settings[] = {
    {"as installed", ""},
    {"slight hinting", "<edit name='hintstyle' mode='assign'><const>hintslight</const></edit>"},
    {"full hinting", "<edit name='hintstyle' mode='assign'><const>hintfull</const></edit>"},
    {"no hinting", "<edit name='hinting' mode='assign'><bool>false</bool></edit>"},
    {"no antialiasing",
     "<edit name='antialias' mode='assign'><bool>false</bool></edit>"
     "<edit name='hintstyle' mode='assign'><const>hintnone</const></edit>"},
    {"subpixel colours",
     "<edit name='rgba' mode='assign'><const>rgb</const></edit>"
     "<edit name='hintstyle' mode='assign'><const>hintslight</const></edit>"},
};

std::string config_with(const char* edits) {
  FcChar8* installed = FcConfigFilename(nullptr);
  std::string out = std::string("<?xml version='1.0'?><fontconfig><include ignore_missing='yes'>") +
                    reinterpret_cast<const char*>(installed) + "</include><match target='font'>" + edits +
                    "</match></fontconfig>";
  FcStrFree(installed);
  return out;
}

/// The themed application of a child run, made once for its tests and kept to the end.
void themed_application() {
  static int argc = 1;
  static char name[] = "theme_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  theme::apply(*app);
}

/// The theme's font, plain and bold.
std::vector<QFont> theme_fonts() {
  QFont bold = QApplication::font();
  bold.setBold(true);
  return {QApplication::font(), bold};
}

// The tests below run only as the child of the test of every setting, under the setting it gave.
class ThemeUnderOneSetting : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("KESTAL_THEME_CHILD")) GTEST_SKIP() << "run by the test of every setting";
    themed_application();
  }
};

TEST_F(ThemeUnderOneSetting, PointsSitOnTheDigitsLineAndCommasGoBelow) {
  for (const QFont& font : theme_fonts()) {
    SCOPED_TRACE(font.bold() ? "bold" : "plain");
    Marks point = drawn(font, '.'), comma = drawn(font, ',');
    ASSERT_GT(point.digit, 0);
    EXPECT_GT(point.mark, 0) << "no point drawn";
    EXPECT_LE(point.mark, point.digit) << "the point hangs below the digits, as a comma does";
    EXPECT_GT(comma.mark, comma.digit) << "the comma does not reach below the digits";
  }
}

/// `text` drawn in `font` at `x` (Qt places letters between pixels too) on a 12 px line.
QImage line_of(const QFont& font, const QString& text, qreal x) {
  QImage image(40, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(x, 18), text);
  return image;
}

/// The dark pixels of `image` above row `top`.
int dark_above(const QImage& image, int top) {
  int n = 0;
  for (int y = 0; y < top; ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

/// The pixels whose grey differs by more than a third of the scale between `a` and `b`.
int differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85;
  return n;
}

TEST_F(ThemeUnderOneSetting, CubicAndSquareMetresShowTheirSmallDigitAndReadApart) {
  for (const QFont& font : theme_fonts())
    for (qreal x : {8.0, 8.25, 8.5, 8.75}) {
      SCOPED_TRACE(QString("%1 at %2").arg(font.bold() ? "bold" : "plain").arg(x).toStdString());
      QImage m = line_of(font, "m", x), cubic = line_of(font, "㎥", x), square = line_of(font, "㎡", x);
      int m_top = 0;
      while (m_top < m.height() && dark_above(m, m_top + 1) == 0) ++m_top;
      ASSERT_LT(m_top, m.height()) << "no m drawn";
      // The small digit stands above the m's height, where a bare m has no ink.
      EXPECT_GE(dark_above(cubic, m_top), 6) << "the small 3 of ㎥ is too faint to read";
      EXPECT_GE(dark_above(square, m_top), 6) << "the small 2 of ㎡ is too faint to read";
      EXPECT_GE(differing(cubic, square), 3) << "㎥ and ㎡ are the same picture";
    }
}

/// The columns in which `a` and `b` differ, as [first, last], or {-1, -1}.
std::pair<int, int> columns_apart(const QImage& a, const QImage& b) {
  std::pair<int, int> span{-1, -1};
  for (int x = 0; x < a.width(); ++x)
    for (int y = 0; y < a.height(); ++y)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (span.first < 0) span.first = x;
        span.second = x;
      }
  return span;
}

TEST_F(ThemeUnderOneSetting, ScreenControlsKeepTheBodyFontsLinesAndLettersBesideTheMarks) {
  QFont body = QApplication::font();
  body.setFamilies({"NanumGothic"});
  std::vector<std::pair<QString, std::function<QWidget*()>>> controls{
      {"box", [] { return new forms::Box; }},
      {"label", [] { return new QLabel; }},
      {"button", [] { return new QPushButton; }},
  };
  for (const auto& [kind, make] : controls)
    for (const QString& text : {QString("0.30kg/㎥ 이하"), QString("출하 484.00 ㎡ 차1")}) {
      SCOPED_TRACE((kind + ": " + text).toStdString());
      std::unique_ptr<QWidget> themed(make()), plain(make());
      plain->setFont(body);
      for (QWidget* w : {themed.get(), plain.get()}) {
        w->setProperty("text", text);
        w->resize(w->sizeHint());
      }
      QFontMetrics t = themed->fontMetrics(), p = plain->fontMetrics();
      EXPECT_EQ(t.ascent(), p.ascent());
      EXPECT_EQ(t.descent(), p.descent());
      EXPECT_EQ(t.leading(), p.leading());
      EXPECT_EQ(t.xHeight(), p.xHeight());
      EXPECT_EQ(t.averageCharWidth(), p.averageCharWidth());
      EXPECT_EQ(t.maxWidth(), p.maxWidth());
      EXPECT_EQ(t.horizontalAdvance(text), p.horizontalAdvance(text));
      ASSERT_EQ(themed->sizeHint().width(), plain->sizeHint().width());
      ASSERT_EQ(themed->sizeHint().height(), plain->sizeHint().height());
      // Only the mark is drawn anew: every letter before and after it stays where it was. The
      // mark may reach a pixel past its advance on either side (a letter placed between pixels,
      // the colour filter of subpixel drawing).
      auto [first, last] = columns_apart(themed->grab().toImage(), plain->grab().toImage());
      EXPECT_GE(first, 0) << "the mark is drawn as before";
      EXPECT_LE(last - first + 1, p.horizontalAdvance(text.contains("㎥") ? "㎥" : "㎡") + 2)
          << "letters beside the mark moved";
    }
}

TEST(Theme, FiguresReadRightUnderEveryDesktopFontSetting) {
  testing_support::TempDir dir;
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.name);
    std::ofstream(dir / "fonts.conf") << config_with(s.edits);
    ::setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
    ::setenv("KESTAL_THEME_CHILD", "1", 1);
    auto child = testing_support::run({self, "--gtest_filter=ThemeUnderOneSetting.*"});
    ::unsetenv("KESTAL_THEME_CHILD");
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(child.status, 0) << child.out;
  }
}

}  // namespace
