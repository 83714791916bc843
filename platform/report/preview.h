// The preview window: a composed report page by page, with paging and zoom.
#pragma once

#include <QWidget>

#include "platform/report/document.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PageView;

/// Object names for tests and keyboard users: "previous", "next", "pageLabel", "zoom", "page".
/// Keys: PageUp/PageDown turn pages, Home/End go to the first and last, + and - zoom, Esc closes.
class PreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWindow(Document doc, QWidget* parent = nullptr);

  int page() const { return page_; }
  void show_page(int index);
  /// 1.0 is the paper's real size on the screen.
  void set_zoom(double zoom);
  double zoom() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();

  Document doc_;
  int page_ = 0;
  PageView* view_;
  QScrollArea* scroll_;
  QPushButton* previous_;
  QPushButton* next_;
  QLabel* label_;
  QComboBox* zoom_;
};

}  // namespace report
