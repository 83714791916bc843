#include "tests/monkey/monkey.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/forms/form.h"

namespace monkey {

namespace {

struct Key {
  Qt::Key key;
  const char* text;
};
/// Esc is among them: it leaves dialogs and forms, and its question to quit gets random answers.
const std::vector<Key> keys = {
    {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, ""}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
    {Qt::Key_Up, ""},         {Qt::Key_Down, ""},    {Qt::Key_Left, ""},     {Qt::Key_Right, ""},
    {Qt::Key_Insert, ""},     {Qt::Key_Delete, ""},  {Qt::Key_F1, ""},       {Qt::Key_F2, ""},
    {Qt::Key_F3, ""},         {Qt::Key_F4, ""},      {Qt::Key_F5, ""},       {Qt::Key_F6, ""},
    {Qt::Key_F7, ""},         {Qt::Key_F8, ""},      {Qt::Key_F9, ""},       {Qt::Key_F10, ""},
    {Qt::Key_F11, ""},        {Qt::Key_F12, ""},     {Qt::Key_Space, " "},   {Qt::Key_Backspace, "\b"},
    {Qt::Key_Home, ""},       {Qt::Key_End, ""},     {Qt::Key_PageDown, ""}, {Qt::Key_PageUp, ""},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_0, "0"},      {Qt::Key_1, "1"},       {Qt::Key_2, "2"},
    {Qt::Key_5, "5"},         {Qt::Key_9, "9"},      {Qt::Key_Period, "."},  {Qt::Key_Minus, "-"},
    {Qt::Key_A, "a"},         {Qt::Key_Y, "y"},      {Qt::Key_N, "n"},       {Qt::Key_Plus, "+"}};
const std::vector<Qt::KeyboardModifiers> modifiers = {
    Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
const char* const typed[] = {"12", "0.5", "6", "가나", "-1", "99999999", "a1", "2026.01.05", " "};

/// A key pressed and let go, with its text; `to` may go with the press.
void press(QWidget* to, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
  QPointer<QWidget> guard(to);
  QTest::sendKeyEvent(QTest::Press, to, key, text, mods);
  if (guard) QTest::sendKeyEvent(QTest::Release, to, key, text, mods);
}

/// A window that is neither disabled nor a form waiting for the one it opened.
bool takes_input(QWidget* w) {
  auto* form = qobject_cast<forms::Form*>(w);
  return w->isEnabled() && (!form || form->input_enabled());
}

std::string title_of(const QWidget* w) {
  return (w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle()).toStdString();
}

}  // namespace

unsigned seed(unsigned fallback) {
  const char* set = std::getenv("KESTAL_MONKEY_SEED");
  unsigned s = set && *set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : fallback;
  std::cout << "monkey seed " << s << " (KESTAL_MONKEY_SEED sets it)" << std::endl;
  return s;
}

Monkey::Monkey(unsigned seed, std::function<QWidget*()> reopen, std::function<bool()> busy, QWidget* base)
    : rng_(seed), reopen_(std::move(reopen)), busy_(std::move(busy)), base_(base) {
  home_ = reopen_();
}

bool Monkey::run(int count) {
  auto begun = std::chrono::steady_clock::now();
  left_ = count;
  winding_ = 0;
  done_ = false;
  QTimer::singleShot(0, &context_, [this] { step(); });
  // A form the keys closed is opened again rather than ending the run; the forms' own quit
  // paths end the event loop, and the run goes on until its own end.
  bool quit_on_close = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  while (!done_) QApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quit_on_close);
  auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::cout << count << " inputs in " << took << " s; reopened " << reopened << " times" << std::endl;
  for (const auto& w : windows) std::cout << "  window " << w << std::endl;
  for (const auto& b : boxes) std::cout << "  box " << b << std::endl;
  return stuck.empty();
}

/// The popup or modal dialog on top, else the active window, else a window just opened that the
/// window manager has not activated yet, else the form under test.
QWidget* Monkey::target() {
  if (QWidget* w = QApplication::activePopupWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  auto open = [this](QWidget* w) { return w && w->isVisible() && w->isEnabled() && w != base_; };
  if (QWidget* w = QApplication::activeWindow(); open(w)) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (open(w) && w != home_ && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) return w;
  if (!home_ || !home_->isVisible()) {
    home_ = reopen_();
    ++reopened;
  }
  return home_;
}

void Monkey::step() {
  if (done_) return;
  // The next input comes from a timer of its own: this one may open a dialog that waits.
  QTimer::singleShot(std::uniform_int_distribution<int>(2, 12)(rng_), &context_, [this] { step(); });
  if (left_ <= 0) return wind_down();
  --left_;
  QWidget* window = target();
  if (!window) return;
  note_box(window);
  windows.insert(title_of(window));
  if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0)
    click(window);
  else
    key(window);
}

void Monkey::key(QWidget* window) {
  QPointer<QWidget> to = QApplication::focusWidget();
  if (!to || to->window() != window) to = window;
  if (std::uniform_int_distribution<int>(0, 9)(rng_) == 0) {
    // typed text: each character as its own key, the ASCII ones with their key code
    QString text =
        QString::fromUtf8(typed[std::uniform_int_distribution<std::size_t>(0, std::size(typed) - 1)(rng_)]);
    for (QChar c : text) {
      if (!to) return;
      Qt::Key key = c.unicode() < 128 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
      press(to, key, QString(c), Qt::NoModifier);
    }
    return;
  }
  const Key& k = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(rng_)];
  auto mods = modifiers[std::uniform_int_distribution<std::size_t>(0, modifiers.size() - 1)(rng_)];
  bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier));
  press(to, k.key, plain ? QString::fromLatin1(k.text) : QString(), mods);
}

void Monkey::click(QWidget* window) {
  QList<QWidget*> all = window->findChildren<QWidget*>();
  all.append(window);
  QList<QWidget*> live;
  for (QWidget* w : all)
    if (w->isVisible() && w->isEnabled() && w->width() > 2 && w->height() > 2) live.append(w);
  if (live.isEmpty()) return;
  QWidget* w = live[std::uniform_int_distribution<qsizetype>(0, live.size() - 1)(rng_)];
  QPoint at(std::uniform_int_distribution<int>(1, w->width() - 2)(rng_),
            std::uniform_int_distribution<int>(1, w->height() - 2)(rng_));
  switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
    case 0:
      QTest::mouseDClick(w, Qt::LeftButton, {}, at);
      break;
    case 1:
      QTest::mouseClick(w, Qt::RightButton, {}, at);
      break;
    default:
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
  }
}

void Monkey::note_box(QWidget* window) {
  auto* box = qobject_cast<QMessageBox*>(window);
  if (!box || std::find(noted_.begin(), noted_.end(), box) != noted_.end()) return;
  noted_.push_back(box);
  boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
}

/// One step of the end, as a hand would close what is open over the form under test: Esc to the
/// top window, every other time the default answer of a message box, every third time the
/// close box of a window that has one, or its closing once no handler runs; until that form is
/// alone, and then the run's loop ends.
void Monkey::wind_down() {
  QWidget* top = QApplication::activeModalWidget();
  auto left = [this](QWidget* w) { return w->isVisible() && !is_home(w) && w->windowType() != Qt::ToolTip; };
  if (!top || is_home(top)) {
    QWidget *any = nullptr, *enabled = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (left(w)) {
        any = w;
        if (takes_input(w)) enabled = w;
      }
    top = enabled ? enabled : any;
  }
  if (top && ++winding_ > 300) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (left(w)) stuck.push_back(title_of(w));
    top = nullptr;
  }
  if (!top) {
    done_ = true;
    QApplication::exit(0);
    return;
  }
  note_box(top);
  auto* box = qobject_cast<QMessageBox*>(top);
  Qt::WindowFlags flags = top->windowFlags();
  bool close_box = (flags & Qt::WindowCloseButtonHint) || !(flags & Qt::CustomizeWindowHint);
  if (box && box->defaultButton() && winding_ % 2 == 0)
    box->defaultButton()->click();
  else if ((close_box || !busy_()) && winding_ % 3 == 0)
    top->close();  // a form without a close box only once no handler runs: its buttons would do it
  else
    press(top, Qt::Key_Escape, "\x1b", Qt::NoModifier);
}

/// The form under test and the window it was opened over.
bool Monkey::is_home(const QWidget* w) const {
  return w == base_ || (home_ && (w == home_ || w == home_->window()));
}

}  // namespace monkey
