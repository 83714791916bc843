// The screens' figures read right at their size on any desktop: a decimal point sits on the
// digits' line and a comma goes below it, whatever hinting and antialiasing the desktop's
// font settings ask for. Each setting runs in a process of its own, since the font settings are
// read once per process.
#include "common/screens/theme.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>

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

// Runs only as the child of the test below, under the setting it was given.
TEST(ThemeUnderOneSetting, PointsSitOnTheDigitsLineAndCommasGoBelow) {
  if (!std::getenv("KESTAL_THEME_CHILD")) GTEST_SKIP() << "run by the test of every setting";
  int argc = 1;
  char name[] = "theme_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  theme::apply(app);
  QFont bold = QApplication::font();
  bold.setBold(true);
  for (const QFont& font : {QApplication::font(), bold}) {
    SCOPED_TRACE(font.bold() ? "bold" : "plain");
    Marks point = drawn(font, '.'), comma = drawn(font, ',');
    ASSERT_GT(point.digit, 0);
    EXPECT_GT(point.mark, 0) << "no point drawn";
    EXPECT_LE(point.mark, point.digit) << "the point hangs below the digits, as a comma does";
    EXPECT_GT(comma.mark, comma.digit) << "the comma does not reach below the digits";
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
