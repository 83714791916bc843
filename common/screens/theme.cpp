#include "common/screens/theme.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "unit_marks.inc"

namespace theme {
namespace {

/// The family of ㎥, ㎡, ³ and ², registered with the application that has none yet.
QString unit_marks() {
  if (!QFontDatabase::families().contains(unit_marks_family))
    for (auto face : {QByteArrayView(unit_marks_regular, sizeof unit_marks_regular),
                      QByteArrayView(unit_marks_bold, sizeof unit_marks_bold)})
      QFontDatabase::addApplicationFontFromData(face.toByteArray());
  return unit_marks_family;
}

}  // namespace

void apply(QApplication& app) {
  // NanumGothic draws the small digit of ㎥ and ㎡ at 12 px in a grey pixel or two, so both read
  // as m. The unit marks come first: they hold only those letters and have NanumGothic's line
  // metrics and advances, so every other letter, line height and width stays NanumGothic's.
  QFont font("NanumGothic");
  font.setFamilies({unit_marks(), "NanumGothic"});
  font.setPixelSize(12);
  // The desktop's light hinting sets a point at 12 px one pixel below the digits, where it reads
  // as a comma (3.00 as 300): the glyphs are fitted to the pixels whatever the desktop prefers.
  font.setHintingPreference(QFont::PreferNoHinting);
  app.setFont(font);
  app.setStyle("Fusion");
  app.setStyleSheet(R"(
    QWidget { color: #1c2430; }
    QMainWindow, QWidget#dispo, QWidget#kuvo { background: #e8ecf1; }
    QGroupBox { border: 1px solid #b4bfcc; border-radius: 3px; margin-top: 8px; padding-top: 4px; }
    QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; color: #34506e; }
    QLineEdit { background: #ffffff; border: 1px solid #a7b3c2; padding: 1px 3px; selection-background-color: #3a6ea5; }
    QLineEdit[readOnly="true"] { background: #f4f6f8; }
    QPushButton { background: #f7f9fb; border: 1px solid #9aa8b8; border-radius: 3px; padding: 3px 8px; }
    QPushButton:focus { border: 2px solid #3a6ea5; }
    QPushButton:pressed { background: #dfe6ee; }
    QHeaderView::section { background: #d5dde7; border: 0; border-right: 1px solid #b4bfcc; border-bottom: 1px solid #b4bfcc; padding: 2px 3px; }
    QTableView { gridline-color: #5a6470; }
  )");
}

}  // namespace theme
