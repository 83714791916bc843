/*
 * Every question takes a box from make(), adds its buttons, names the default and Escape buttons,
 * runs the box modally and compares clickedButton() with the button pointers it kept. The box
 * belongs to a unique_ptr in the asking function, so it still exists when the answer is read and
 * goes when the function returns. The object names identify boxes and buttons independently of
 * their Korean labels.
 */
#include "platform/forms/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

constexpr int title_bar_room = 100;  ///< pixels of a title bar beside its text

// The switch has no default, so a compiler that checks enum switches can point out an Icon added
// later; until it gets a case, it shows no icon.
QMessageBox::Icon qt_icon(host::Icon icon) {
  switch (icon) {
    case host::Icon::question:
      return QMessageBox::Question;
    case host::Icon::stop:
      return QMessageBox::Critical;
    case host::Icon::exclamation:
      return QMessageBox::Warning;
    case host::Icon::information:
      return QMessageBox::Information;
    case host::Icon::none:
      break;
  }
  return QMessageBox::NoIcon;
}

// The caller owns the result and must add the buttons, as the box is made with none. The spacer
// lies in a row of its own below the others, across all columns and with no height, so it only
// widens the box: a title of 300 pixels asks for at least 400.
QMessageBox* make(QWidget* parent, const QString& text, const QString& title, host::Icon icon) {
  auto* box = new QMessageBox(qt_icon(icon), title, text, QMessageBox::NoButton, parent);
  box->setObjectName("messagebox");
  // Deleting on close would destroy the box inside exec(), before the caller reads clickedButton()
  // and the unique_ptr frees it.
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  // A box sizes itself to its text and buttons; under a long title the window manager would cut
  // the title short, so the box also makes room for the title bar's text, icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(box->fontMetrics().horizontalAdvance(title) + title_bar_room, 0),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

}  // namespace

bool ask_yes_no(QWidget* parent, const QString& text, const QString& title, host::Icon icon,
                bool yes_default) {
  std::unique_ptr<QMessageBox> box(make(parent, text, title, icon));
  QPushButton* yes = box->addButton("예", QMessageBox::YesRole);
  QPushButton* no = box->addButton("아니오", QMessageBox::NoRole);
  yes->setObjectName("yes");
  no->setObjectName("no");
  box->setDefaultButton(yes_default ? yes : no);
  // Closing the box from its title bar counts as the Escape button too, so it also answers "아니오".
  box->setEscapeButton(no);
  box->exec();
  // The value exec() returns is of no use with buttons added by hand; the clicked button itself
  // tells the answer.
  return box->clickedButton() == yes;
}

bool ask_ok_cancel(QWidget* parent, const QString& text, const QString& title, host::Icon icon) {
  std::unique_ptr<QMessageBox> box(make(parent, text, title, icon));
  QPushButton* ok = box->addButton("확인", QMessageBox::AcceptRole);
  QPushButton* cancel = box->addButton("취소", QMessageBox::RejectRole);
  ok->setObjectName("ok");
  cancel->setObjectName("cancel");
  box->setDefaultButton(ok);
  box->setEscapeButton(cancel);
  box->exec();
  return box->clickedButton() == ok;
}

Answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title, host::Icon icon) {
  std::unique_ptr<QMessageBox> box(make(parent, text, title, icon));
  QPushButton* yes = box->addButton("예", QMessageBox::YesRole);
  QPushButton* no = box->addButton("아니오", QMessageBox::NoRole);
  QPushButton* cancel = box->addButton("취소", QMessageBox::RejectRole);
  yes->setObjectName("yes");
  no->setObjectName("no");
  cancel->setObjectName("cancel");
  box->setDefaultButton(yes);
  box->setEscapeButton(cancel);
  box->exec();
  // Cancel is what remains after the other two, so Esc and closing the box end up there.
  return box->clickedButton() == yes ? Answer::yes : box->clickedButton() == no ? Answer::no : Answer::cancel;
}

void tell_ok(QWidget* parent, const QString& text, const QString& title, host::Icon icon) {
  std::unique_ptr<QMessageBox> box(make(parent, text, title, icon));
  QPushButton* ok = box->addButton("확인", QMessageBox::AcceptRole);
  ok->setObjectName("ok");
  box->setDefaultButton(ok);
  // The only button is also the Escape button, so Enter, Esc and closing the box all dismiss it,
  // and no answer is read.
  box->setEscapeButton(ok);
  box->exec();
}

host::Choice ask_abort_retry_ignore(QWidget* parent, const QString& text, const QString& title) {
  std::unique_ptr<QMessageBox> box(make(parent, text, title, host::Icon::stop));
  QPushButton* abort = box->addButton("취소", QMessageBox::RejectRole);  // the texts say 『취소』
  QPushButton* retry = box->addButton("다시 시도", QMessageBox::AcceptRole);
  // The roles affect where the platform places the buttons, not the result, which is compared by
  // pointer below.
  QPushButton* ignore = box->addButton("무시", QMessageBox::DestructiveRole);
  abort->setObjectName("abort");
  retry->setObjectName("retry");
  ignore->setObjectName("ignore");
  // Enter tries again, while Esc or closing the box aborts.
  box->setDefaultButton(retry);
  box->setEscapeButton(abort);
  box->exec();
  if (box->clickedButton() == retry) return host::Choice::retry;
  if (box->clickedButton() == ignore) return host::Choice::ignore;
  return host::Choice::abort;
}

}  // namespace forms
