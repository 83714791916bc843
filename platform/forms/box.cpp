#include "platform/forms/box.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include "platform/forms/keys.h"
#include "platform/text/cp949.h"

namespace forms {
namespace {

/// The box's text in code page 949; a character outside it (a damaged stored text) is a blank.
std::string cp949_of(const QString& shown) {
  std::string utf8 = shown.toStdString();
  if (text::fits_cp949(utf8)) return text::to_cp949(utf8);
  std::string out;
  for (QChar c : shown) {
    std::string one = QString(c).toStdString();
    out += text::fits_cp949(one) ? text::to_cp949(one) : " ";
  }
  return out;
}

QString shown_of(std::string_view cp949) { return QString::fromStdString(text::from_cp949(cp949)); }

}  // namespace

QString laid_out(const Mask& mask, const QString& value) { return shown_of(mask.laid_out(cp949_of(value))); }

QString masked_view(const Mask& mask, const QString& value) {
  std::string laid = mask.laid_out(cp949_of(value));
  bool taken = true, placed = false;
  for (int i = 0; i < mask.width(); ++i) {
    if (!mask.is_slot(i) || laid[i] == ' ') continue;
    placed = true;
    taken = taken && mask.accept(i, laid[i]);
  }
  if (taken && placed) return shown_of(laid);
  return QString::fromStdString(text::cut_utf8(value.toStdString(), mask.width()));
}

Box::Box(QWidget* parent) : QLineEdit(parent) {}

void Box::set_format(const QString& mask, bool number, int bytes, bool lay_out) {
  mask_ = Mask(mask.toStdString(), number);
  lay_out_ = lay_out;
  bytes_ = bytes;
  setAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void Box::set_field(const QString& mask, const store::FieldSpec& field, bool lay_out) {
  bool number = field.type == store::Type::number || field.type == store::Type::floating;
  set_format(mask, number, number ? 0 : field.length, lay_out);
  if (number || field.type == store::Type::text) mask_.fit_field(field.length, field.decimals);
}

int Box::byte_position(int position) const {
  return static_cast<int>(cp949_of(typing_text().left(position)).size());
}

bool Box::fits(const QString& t) const {
  std::string utf8 = t.toStdString();
  if (!text::fits_cp949(utf8)) return false;
  return bytes_ <= 0 || text::cp949_width(utf8) <= static_cast<std::size_t>(bytes_);
}

QString Box::value() {
  commit_composition();
  QString t = text();
  if (mask_.number()) {
    auto f = mask_.format_number(t.toStdString());
    return f ? QString::fromStdString(*f) : t;
  }
  return t;
}

void Box::set_value(const QString& v) {
  drop_composition();  // a syllable begun on the old value must not land on the new one
  QString shown = v;
  if (lay_out_ && !mask_.empty() && !mask_.number()) shown = laid_out(mask_, v);
  setText(shown);
  if (!hasFocus()) setCursorPosition(0);  // a value wider than the box shows its start
  fresh_ = true;
  edited_ = false;
}

void Box::resume(const QString& typed, int caret) {
  setText(typed);
  setCursorPosition(caret);
  fresh_ = false;
  edited_ = true;
}

void Box::commit_composition() {
  if (preedit_.isEmpty()) return;
  // The input method hands the syllable over as a commit, through the kit like any other.
  if (hasFocus()) QGuiApplication::inputMethod()->commit();
  if (preedit_.isEmpty()) return;
  QString pending = std::exchange(preedit_, QString());
  QGuiApplication::inputMethod()->reset();  // it did not: we keep the syllable, it drops it
  QInputMethodEvent commit;
  commit.setCommitString(pending);
  inputMethodEvent(&commit);
}

void Box::drop_composition() {
  if (!composing_) return;
  preedit_.clear();
  composing_ = false;
  QGuiApplication::inputMethod()->reset();
}

void Box::inputMethodEvent(QInputMethodEvent* e) {
  QString committed = e->commitString();
  // A commit with no syllable of ours before it was composed elsewhere: it goes where the
  // cursor is and never replaces the value.
  bool stray = !committed.isEmpty() && !composing_;
  preedit_ = e->preeditString();
  if (!committed.isEmpty()) composing_ = false;
  if (!preedit_.isEmpty()) composing_ = true;
  if (isReadOnly() || (committed.isEmpty() && preedit_.isEmpty())) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  if (typed_by_mask()) {
    commit_by_mask(*e);
    return;
  }
  QInputMethodEvent only_preedit(e->preeditString(), e->attributes());
  if (stray) {
    deselect();
  } else if (fresh_) {
    selectAll();  // the input method's own edit replaces it, and leaves its syllable alone
  }
  fresh_ = false;
  edited_ = true;
  QString after = text();
  int at = hasSelectedText() ? selectionStart() : cursorPosition();
  after.remove(at, static_cast<int>(selectedText().size()));
  after.insert(at, committed);
  if (!committed.isEmpty() && !fits(after)) {
    QApplication::beep();
    QLineEdit::inputMethodEvent(&only_preedit);
    return;
  }
  QLineEdit::inputMethodEvent(e);
}

void Box::commit_by_mask(const QInputMethodEvent& e) {
  QString before = text();
  commit_edit_ = Edit{before, cursorPosition()};
  type_committed(e.commitString());
  Edit typed = *std::exchange(commit_edit_, std::nullopt);
  if (typed.text == before) {
    QInputMethodEvent only_preedit(e.preeditString(), e.attributes());
    QLineEdit::inputMethodEvent(&only_preedit);
    return;
  }
  // The whole text replaced by what was typed, the cursor after the last character taken and the
  // syllable being composed shown there.
  QList<QInputMethodEvent::Attribute> attributes = e.attributes();
  attributes.append({QInputMethodEvent::Selection, typed.caret, 0, QVariant()});
  QInputMethodEvent shown(e.preeditString(), attributes);
  shown.setCommitString(typed.text, -cursorPosition(), static_cast<int>(before.size()));
  deselect();  // a selection would be taken away before the text is replaced
  QLineEdit::inputMethodEvent(&shown);
}

void Box::put_typed(const QString& t, int caret) {
  if (commit_edit_) {
    *commit_edit_ = Edit{t, caret};
    return;
  }
  setText(t);
  setCursorPosition(caret);
}

void Box::type_committed(const QString& committed) {
  bool refused = false;
  for (qsizetype i = 0; i < committed.size();) {
    qsizetype n = committed[i].isHighSurrogate() && i + 1 < committed.size() ? 2 : 1;
    if (type(committed.mid(i, n))) {
      edited_ = true;
    } else {
      refused = true;
    }
    i += n;
  }
  if (refused) QApplication::beep();
}

bool Box::type(const QString& typed) {
  return mask_.number() ? type_number(typed) : mask_.empty() ? type_text(typed) : type_masked(typed);
}

bool Box::type_text(const QString& typed) {
  if (fresh_) {
    clear();
    fresh_ = false;
  }
  QString after = text();
  after.remove(selectionStart() < 0 ? cursorPosition() : selectionStart(), selectedText().size());
  after.insert(selectionStart() < 0 ? cursorPosition() : selectionStart(), typed);
  if (!fits(after)) return false;
  insert(typed);
  return true;
}

bool Box::type_number(const QString& typed) {
  QString now = fresh_ ? QString() : typing_text();
  QString after = now + typed;
  if (!mask_.number_prefix_ok(after.toStdString())) return false;
  fresh_ = false;
  put_typed(after, static_cast<int>(after.size()));
  return true;
}

bool Box::type_masked(const QString& typed) {
  std::string utf8 = typed.toStdString();
  if (!text::fits_cp949(utf8)) return false;
  // A value shown as it is takes the mask's layout once it is typed into.
  std::string t = fresh_ ? mask_.blank_text() : mask_.laid_out(cp949_of(typing_text()));
  auto next = mask_.put(t, fresh_ ? 0 : byte_position(typing_caret()), text::to_cp949(utf8));
  if (!next) return false;
  fresh_ = false;
  show_laid_out(t, *next);
  return true;
}

void Box::show_laid_out(const std::string& cp949, int at) {
  put_typed(shown_of(cp949),
            static_cast<int>(shown_of(cp949.substr(0, static_cast<std::size_t>(at))).size()));
}

void Box::erase_back() {
  if (mask_.empty() || mask_.number()) {
    if (fresh_) clear();
    fresh_ = false;
    backspace();
    return;
  }
  std::string t = mask_.laid_out(cp949_of(text()));
  int at = mask_.erase_before(t, std::min(byte_position(cursorPosition()), mask_.width()));
  if (at < 0) return;
  show_laid_out(t, at);
  fresh_ = false;
}

bool Box::event(QEvent* e) {
  // Tab would move the focus before keyPressEvent sees it; the box's owner decides where it goes.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      if (!k->isAccepted()) focusNextPrevChild(k->key() == Qt::Key_Tab);
      k->accept();  // moved once: an ignored key would go on to the parents, which move it again
      return true;
    }
  }
  return QLineEdit::event(e);
}

void Box::keyPressEvent(QKeyEvent* e) {
  Key k = key_of(*e);
  bool typing = !e->text().isEmpty() && e->text()[0].isPrint() &&
                !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (k != Key::other || (e->modifiers() & Qt::ControlModifier)) {
    if (k == Key::enter || k == Key::tab || k == Key::backtab) commit_composition();
    e->ignore();
    emit key(e);  // a receiver that uses the key accepts it
    if (e->isAccepted()) return;
    bool editing_key = k == Key::left || k == Key::right || (k == Key::del && !isReadOnly());
    if (editing_key || (e->modifiers() & Qt::ControlModifier)) {
      fresh_ = false;
      QLineEdit::keyPressEvent(e);
    } else {
      e->ignore();  // on to the form
    }
    return;
  }
  if (isReadOnly()) {
    if (typing) emit typed(e->text());
    return;
  }
  if (e->key() == Qt::Key_Backspace) {
    erase_back();
    edited_ = true;
    return;
  }
  if (!typing) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (!type(e->text())) {
    QApplication::beep();
    return;
  }
  edited_ = true;
}

QString Box::entered() {
  QString v = value();
  for (QChar c : v)
    if (c.isLetterOrNumber()) return v;
  return {};
}

std::optional<int> Box::empty_place() const {
  if (mask_.empty() || mask_.number()) {
    if (!text().trimmed().isEmpty()) return std::nullopt;
    return mask_.number() ? static_cast<int>(text().size()) : 0;
  }
  std::string laid = mask_.laid_out(cp949_of(text()));
  for (int i = 0; i < mask_.width(); ++i)
    if (mask_.is_slot(i) && laid[static_cast<std::size_t>(i)] != ' ') return std::nullopt;
  return static_cast<int>(shown_of(laid.substr(0, static_cast<std::size_t>(mask_.next_slot(0)))).size());
}

void Box::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  fresh_ = true;  // typing replaces the value, selected or not
  // Selected blanks would stand as a block over the cursor: an empty box shows where typing goes.
  if (auto place = empty_place()) return setCursorPosition(*place);
  selectAll();
}

void Box::focusOutEvent(QFocusEvent* e) {
  bool left = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
  if (left) commit_composition();
  QLineEdit::focusOutEvent(e);
  // A number typed shows with its mask's places once the box is left: 6 in "9999.99" is 6.00.
  if (left && mask_.number() && edited_) setText(value());
}

}  // namespace forms
