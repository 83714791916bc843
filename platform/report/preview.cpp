/*
 * Shows a composed document one page at a time. PreviewWindow owns the document and the page
 * index, while the zoom combo box holds the chosen scale. Buttons and keys change one of these,
 * and refresh() then passes both to PageView, which resizes and repaints itself, and updates the
 * label and buttons. PageView only refers to the window's document, so it must not be used beyond
 * the window's life.
 */
#include "platform/report/preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/report/paint.h"

namespace report {

/// One page as white paper at the chosen zoom.
class PageView : public QWidget {
 public:
  explicit PageView(const Document& doc) : doc_(doc) { setObjectName("page"); }

  // Hides QWidget::show(), so this call picks what is drawn and does not make the widget visible.
  void show(int page, double zoom) {
    page_ = page;
    zoom_ = zoom;
    setFixedSize(static_cast<int>(doc_.width * dots_per_mm()), static_cast<int>(doc_.height * dots_per_mm()));
    update();
  }
  double zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A document without pages leaves the white paper blank.
    if (page_ < static_cast<int>(doc_.pages.size())) paint_page(p, doc_.pages[page_], dots_per_mm());
  }

 private:
  // At 96 dpi and zoom 1 this is about 3.78 dots per millimetre, so a page 210 mm wide takes 793
  // pixels.
  double dots_per_mm() const { return zoom_ * logicalDpiX() / 25.4; }

  const Document& doc_;
  int page_ = 0;
  double zoom_ = 1;
};

namespace {
// Kept in ascending order, because + and - step through the combo box by index, and set_zoom uses
// an index into this array as a combo box index.
constexpr double zooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
}

PreviewWindow::PreviewWindow(Document doc, QWidget* parent) : QWidget(parent), doc_(std::move(doc)) {
  setObjectName("preview");
  setWindowTitle(QString::fromStdString("미리보기 - " + doc_.name));
  previous_ = new QPushButton("◀ 이전 쪽");
  previous_->setObjectName("previous");
  next_ = new QPushButton("다음 쪽 ▶");
  next_->setObjectName("next");
  label_ = new QLabel;
  label_->setObjectName("pageLabel");
  zoom_ = new QComboBox;
  zoom_->setObjectName("zoom");
  for (double z : zooms) zoom_->addItem(QString("%1%").arg(static_cast<int>(z * 100)), z);
  auto* close = new QPushButton("닫기");
  close->setObjectName("close");

  auto* bar = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{previous_, next_, label_}) bar->addWidget(w);
  bar->addStretch();
  bar->addWidget(new QLabel("배율"));
  bar->addWidget(zoom_);
  bar->addWidget(close);

  // Takes the member, not the constructor's parameter, which is gone once construction ends.
  view_ = new PageView(doc_);
  scroll_ = new QScrollArea;
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignHCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_);

  connect(previous_, &QPushButton::clicked, this, [this] { show_page(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { show_page(page_ + 1); });
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Selects 100%. The first addItem already made index 0 current, so this is a change and runs
  // refresh(); the view, label and buttons must exist by now.
  zoom_->setCurrentIndex(2);
  resize(900, 760);
  refresh();
}

void PreviewWindow::show_page(int index) {
  // The inner max keeps the upper bound at 0 for an empty document, since std::clamp needs low <=
  // high. With three pages, index 7 becomes 2.
  page_ = std::clamp(index, 0, std::max(0, static_cast<int>(doc_.pages.size()) - 1));
  refresh();
}

void PreviewWindow::set_zoom(double zoom) {
  int best = 0;
  // Picks the nearest listed zoom; the strict comparison lets the smaller win a tie, so 1.75 gives
  // 1.5.
  for (int i = 0; i < zoom_->count(); ++i)
    if (std::abs(zooms[i] - zoom) < std::abs(zooms[best] - zoom)) best = i;
  zoom_->setCurrentIndex(best);
}

double PreviewWindow::zoom() const { return view_->zoom(); }

void PreviewWindow::refresh() {
  int count = static_cast<int>(doc_.pages.size());
  view_->show(page_, zoom_->currentData().toDouble());
  label_->setText(QString("%1 / %2 쪽").arg(page_ + 1).arg(count));
  previous_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < count);
}

void PreviewWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageUp:
      return show_page(page_ - 1);
    case Qt::Key_PageDown:
      return show_page(page_ + 1);
    case Qt::Key_Home:
      return show_page(0);
    case Qt::Key_End:
      return show_page(static_cast<int>(doc_.pages.size()) - 1);
    case Qt::Key_Plus:
      // Goes through the combo box so that its change signal does the refresh; at either end the
      // index stays put and nothing is redrawn.
      return zoom_->setCurrentIndex(std::min(zoom_->currentIndex() + 1, zoom_->count() - 1));
    case Qt::Key_Minus:
      return zoom_->setCurrentIndex(std::max(zoom_->currentIndex() - 1, 0));
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

}  // namespace report
