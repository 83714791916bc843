#include "platform/forms/hover_button.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace forms {
namespace {

const QColor white(255, 255, 255), grey(128, 128, 128);
const QColor hover_text(0, 0, 225), flat_text(128, 128, 192);

}  // namespace

HoverButton::HoverButton(QWidget* parent) : QWidget(parent) {
  setObjectName("winbtn");
  button_ = new QPushButton(this);
  button_->setObjectName("Command1");
  button_->setFlat(true);
  button_->setStyleSheet("QPushButton { background: transparent; border: none; }");
  caption_ = new QLabel("Label1 Caption", this);
  caption_->setObjectName("Label1");
  caption_->setWordWrap(true);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->installEventFilter(this);
  button_->installEventFilter(this);
  button_->setMouseTracking(true);
  caption_->setMouseTracking(true);
  resize(90, 30);
  set_look(Look::start);
}

QColor HoverButton::frame_colour() const { return look_ == Look::pressed ? grey : white; }
QColor HoverButton::shadow_colour() const { return look_ == Look::pressed ? white : grey; }

void HoverButton::set_look(Look look) {
  look_ = look;
  QPalette p = caption_->palette();
  bool quiet = look == Look::flat || look == Look::start;
  p.setColor(QPalette::WindowText, quiet ? flat_text : hover_text);
  caption_->setPalette(p);
  update();
}

bool HoverButton::eventFilter(QObject* watched, QEvent* e) {
  if (watched == caption_) {
    // The caption passes its mouse on to the button underneath, unchanged.
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        QMouseEvent copy(m->type(), button_->mapFrom(this, caption_->mapTo(this, m->position())),
                         m->globalPosition(), m->button(), m->buttons(), m->modifiers());
        QApplication::sendEvent(button_, &copy);
        return true;
      }
      default:
        return false;
    }
  }
  switch (e->type()) {
    case QEvent::MouseMove:
      if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) {
        button_->setFocus(Qt::MouseFocusReason);
        set_look(Look::raised);
      }
      break;
    case QEvent::MouseButtonPress:
      set_look(Look::pressed);
      break;
    case QEvent::MouseButtonRelease:
      set_look(Look::raised);
      break;
    case QEvent::FocusOut:
      set_look(Look::flat);
      break;
    default:
      break;
  }
  return false;
}

void HoverButton::resizeEvent(QResizeEvent*) {
  button_->setGeometry(rect());
  caption_->setGeometry(rect().adjusted(3, 3, -3, -3));
  caption_->raise();
}

void HoverButton::paintEvent(QPaintEvent*) {
  if (look_ == Look::flat) return;  // frame and lines hidden
  QPainter p(this);
  QRect r = rect().adjusted(0, 0, -1, -1);
  p.setPen(QPen(frame_colour(), 1));
  p.drawRect(r);
  p.setPen(QPen(shadow_colour(), 2));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  if (look_ == Look::start) return;
  p.setPen(QPen(shadow_colour(), 1));
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace forms
