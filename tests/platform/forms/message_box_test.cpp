// The program's message boxes as the operator sees them.
#include "platform/forms/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

/// The width of the box that `ask` opens, answered with its first button.
int width_of_box(const std::function<void()>& ask) {
  int width = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        width = box->width();
        timer.stop();
        box->buttons().front()->click();
      }
  });
  timer.start(10);
  ask();
  return width;
}

TEST(MessageBox, TheAbortRetryIgnoreBoxNamesItsButtonsAsItsTextsDoAndCancelAborts) {
  // "『취소』 … 종료함" and "『무시』 기존 자료 활용함" name the buttons the operator is to press.
  QStringList captions;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        timer.stop();
        for (auto* b : box->buttons()) captions << b->text();
        box->escapeButton()->click();
      }
  });
  timer.start(10);
  EXPECT_EQ(forms::ask_abort_retry_ignore(nullptr, "『취소』 종료함.", "출하실 연결 확인"),
            host::Choice::abort);
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"다시 시도", "무시", "취소"}));
}

TEST(MessageBox, IsWideEnoughForItsTitle) {
  qApp->setStyleSheet("QPushButton { padding: 3px 8px; }");  // the programs' narrow buttons
  const char* title = "인쇄 위치 수정(30->10 COPY)";
  int title_width = QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8(title));
  EXPECT_GE(width_of_box([&] {
              forms::ask_yes_no_cancel(nullptr, "1호기 송장 인쇄 위치 수정\n\n", title, host::Icon::stop);
            }),
            title_width + 60);
  EXPECT_GE(width_of_box([&] { forms::tell_ok(nullptr, "저장", title, host::Icon::none); }),
            title_width + 60);
  qApp->setStyleSheet({});
}

}  // namespace
