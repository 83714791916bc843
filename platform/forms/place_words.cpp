/*
 * Turns a widget and the event it received into a phrase an operator would recognise. The screen
 * name comes from climbing the parent chain, and the action joins a description of the control to
 * what was done to it. The control's kind is found by trying button, item view, combo box and
 * plain field in that order, so the first match decides. Names are read from the widgets at the
 * time of the call and nothing is stored.
 */
#include "platform/forms/place_words.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/forms/form.h"

namespace forms {
namespace {

template <class W>
const W* around(const QWidget* w) {
  // The climb starts at `w` itself, so a click on a view's viewport or a key in a cell's editor
  // still finds the view.
  for (; w; w = w->parentWidget())
    if (auto* found = qobject_cast<const W*>(w)) return found;
  return nullptr;
}

std::string quoted(const QString& name) { return "「" + name.trimmed().toStdString() + "」"; }

/// The column of the grid cell the event is about: under the pointer, or the cursor's.
QString column_of(const QAbstractItemView& view, const QWidget* w, const QEvent& e) {
  // Keys, and clicks outside the viewport such as on the header, keep the cursor's column.
  QModelIndex at = view.currentIndex();
  // Through the screen: `w` may be the head or the frame, outside the viewport.
  if (auto* m = dynamic_cast<const QMouseEvent*>(&e);
      m && (w == view.viewport() || view.viewport()->isAncestorOf(w)))
    at = view.indexAt(view.viewport()->mapFromGlobal(w->mapToGlobal(m->position().toPoint())));
  if (!at.isValid() || !view.model()) return {};
  return view.model()->headerData(at.column(), Qt::Horizontal).toString();
}

std::string control_of(const QWidget* w, const QEvent& e) {
  if (auto* b = around<QAbstractButton>(w)) {
    // '&' only marks the shortcut letter: "저장(&S)" becomes "저장(S)". A button with an icon alone is
    // named by its tooltip.
    QString name = QString(b->text()).remove('&');
    if (name.trimmed().isEmpty()) name = b->toolTip();
    return name.trimmed().isEmpty() ? std::string("단추") : quoted(name) + " 단추";
  }
  if (auto* view = around<QAbstractItemView>(w)) {
    QString column = column_of(*view, w, e);
    return column.trimmed().isEmpty() ? std::string("목록") : quoted(column) + " 칸";
  }
  if (auto* list = around<QComboBox>(w))
    return list->toolTip().isEmpty() ? "목록" : quoted(list->toolTip()) + " 목록";
  if (!w->toolTip().isEmpty()) return quoted(w->toolTip());
  return "입력란";
}

std::string key_name(const QKeyEvent& k) {
  switch (k.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "Enter";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return "Tab";
    case Qt::Key_Escape:
      return "Esc";
    case Qt::Key_Delete:
      return "Del";
    case Qt::Key_Insert:
      return "Ins";
    case Qt::Key_Space:
      return "Space";
    case Qt::Key_Up:
      return "↑";
    case Qt::Key_Down:
      return "↓";
    case Qt::Key_Left:
      return "←";
    case Qt::Key_Right:
      return "→";
    default:
      // Qt numbers these keys in sequence: Key_F5 - Key_F1 + 1 is 5, giving "F5".
      if (k.key() >= Qt::Key_F1 && k.key() <= Qt::Key_F12)
        return "F" + std::to_string(k.key() - Qt::Key_F1 + 1);
      // Every other key shares this wording, so the typed character does not appear in the text.
      return "글자 입력";
  }
}

}  // namespace

std::string screen_of(const QWidget* w) {
  for (const QWidget* at = w; at; at = at->parentWidget())
    if (qobject_cast<const Form*>(at) && !at->windowTitle().isEmpty()) return at->windowTitle().toStdString();
  return w ? w->window()->windowTitle().toStdString() : std::string();
}

std::string action_of(const QWidget* w, const QEvent& e) {
  std::string control = control_of(w, e);
  switch (e.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // On a button, any key reads as a press of it.
      if (around<QAbstractButton>(w)) return control + " 누름";
      return control + "에서 " + key_name(static_cast<const QKeyEvent&>(e));
    case QEvent::MouseButtonDblClick:
      return control + " 두 번 누름";
    case QEvent::ContextMenu:
      return control + " 오른쪽 단추";
    default:
      // The cast needs a QMouseEvent; a context-menu event is not one, hence its own case above.
      if (static_cast<const QMouseEvent&>(e).button() == Qt::RightButton) return control + " 오른쪽 단추";
      return control + " 누름";
  }
}

}  // namespace forms
