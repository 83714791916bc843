// A flat button whose caption is a label: a raised frame while the mouse is over it, a pressed
// frame while a mouse button is down on it, flat again once it loses the focus. The click is its
// inner button's, which the form that places it connects. No screen places it.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

namespace forms {

class HoverButton : public QWidget {
 public:
  /// `start`: as placed, the frame and the bottom line drawn, the right line still hidden.
  enum class Look { start, flat, raised, pressed };

  explicit HoverButton(QWidget* parent = nullptr);

  QPushButton* button() const { return button_; }  ///< Command1: the focus and the clicks
  QLabel* caption() const { return caption_; }     ///< Label1
  Look look() const { return look_; }
  /// The frame's border and the bottom and right shadow lines of the present look.
  QColor frame_colour() const;
  QColor shadow_colour() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void set_look(Look look);

  QPushButton* button_;
  QLabel* caption_;
  Look look_ = Look::flat;
};

}  // namespace forms
