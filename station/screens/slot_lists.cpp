#include "station/screens/slot_lists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "station/rules/slot_entry.h"

namespace station {
using forms::Key;

SlotLists::SlotLists(forms::Form& form, bool two_plants, QWidget* parent)
    : QWidget(parent), form_(form), two_plants_(two_plants) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* manual_frame = new QGroupBox("수동발행", this);
  auto* clearing_frame = new QGroupBox("입력삭제", this);
  manual_ = list(manual_frame, "Combo1");
  clearing_ = list(clearing_frame, "mda_Cbo");
  row->addWidget(manual_frame);
  row->addWidget(clearing_frame);
}

QComboBox* SlotLists::list(QGroupBox* frame, const char* name) {
  auto* box = new QComboBox(frame);
  box->setObjectName(name);
  for (int i = 0; i <= 9; ++i) box->addItem(QString::number(i));
  box->setMaxVisibleItems(7);
  box->setCurrentIndex(1);  // "1"
  box->setFixedWidth(48);
  (new QHBoxLayout(frame))->addWidget(box);
  frame->layout()->setContentsMargins(4, 2, 4, 2);
  box->installEventFilter(this);
  box->view()->parentWidget()->installEventFilter(this);
  connect(box, &QComboBox::activated, this,
          [this] { chosen_ = true; });  // from the drop-down, or typed  // the open drop-down takes the mouse
  paint(box, false);
  return box;
}

void SlotLists::paint(QComboBox* box, bool active) {
  auto* frame = static_cast<QGroupBox*>(box->parentWidget());
  // The frame's caption sits on the frame, so the colours keep the theme's room for it.
  // The drop-down shows seven entries at a time, in black on white.
  QString list_sheet = "QComboBox { combobox-popup: 0; %1 } QComboBox QAbstractItemView { color: black; }";
  QString sheet =
      "QGroupBox { background: %1; border: 1px solid #6a6a6a; border-radius: 3px; margin-top: 12px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; color: %2; background: %1; }";
  if (active) {
    frame->setStyleSheet(sheet.arg("rgb(192,192,192)", "rgb(255,0,0)"));
    box->setStyleSheet(list_sheet.arg("color: rgb(255,0,0);"));
  } else {
    frame->setStyleSheet(sheet.arg("rgb(128,0,64)", "rgb(205,244,252)"));
    // With a border of its own the list is drawn in the sheet's colours, not the style's
    // shaded face that paled the text.
    box->setStyleSheet(list_sheet.arg(
        "color: rgb(128,255,255); background: rgb(128,0,64); border: 1px solid #6a6a6a; padding: 1px 4px;"));
  }
}

bool SlotLists::eventFilter(QObject* watched, QEvent* e) {
  for (QComboBox* list : {manual_, clearing_})
    if (list && watched == list->view()->parentWidget() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
      // The first click of a double-click opened the drop-down, which takes the second one.
      QPoint at = list->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
      if (!list->rect().contains(at) || !opened_.isValid() ||
          opened_.elapsed() > QApplication::doubleClickInterval())
        break;
      list->hidePopup();
      double_clicked(list);
      return true;
    }
  auto* box = qobject_cast<QComboBox*>(watched);
  if (!box) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason ||
          static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason)
        break;
      box->setCurrentIndex(1);
      arrowed_ = false;
      chosen_ = false;
      acted_on_ = -1;
      paint(box, true);
      if (message) message("1 호기『1,2,3』   2 호기『4,5,6』");
      break;
    case QEvent::KeyPress: {
      Key k = forms::key_of(*static_cast<QKeyEvent*>(e));
      last_key_ = k;
      if (forms::is_arrow(k)) {
        arrowed_ = true;  // the list moves on instead of acting, in the arrows' ring
        bool forward = k == Key::right || k == Key::down;
        if (box == manual_ && from_manual) from_manual(forward);
        if (box == clearing_ && from_clearing) from_clearing();
        return true;
      }
      if (auto typed = static_cast<QKeyEvent*>(e)->text(); typed.size() == 1 && typed[0].isDigit()) {
        box->setCurrentIndex(typed[0].digitValue());  // each digit its entry, however fast they come
        chosen_ = true;
        return true;
      }
      if (k == Key::enter) {  // leaves as Tab does, and the leaving acts on what was chosen
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // A leave acts on the entry the operator chose in the list, unless an arrow key led it
      // elsewhere; the entry the list shows when it takes the keyboard is no choice.
      // The list's own drop-down takes the keyboard while the operator chooses: no leave.
      auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
          QApplication::activePopupWidget())
        break;
      paint(box, false);
      // It acts once the control the focus went to has taken it, so that one is entered first.
      if (chosen_ && !arrowed_ && acted_on_ != box->currentIndex())
        QTimer::singleShot(0, box, [this, box] { form_.kit().gate().run([&] { act(box); }); });
      break;
    }
    case QEvent::MouseButtonPress:
      opened_.start();  // the press opens the drop-down
      break;
    case QEvent::MouseButtonDblClick:
      double_clicked(box);
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, e);
}

void SlotLists::double_clicked(QComboBox* box) {
  acted_on_ = box->currentIndex();  // the action moves the focus away: that leave is this choice
  form_.kit().gate().run([&] { act(box); });
}

void SlotLists::act(QComboBox* box) {
  auto ref = slot_of_entry(box->currentIndex(), two_plants_);
  auto& action = box == manual_ ? on_issue : on_clear;
  if (ref && action) action(ref->plant, ref->slot);
}

}  // namespace station
