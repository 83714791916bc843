/*
 * Shows the layout being edited as bands stacked in print order, each under a caption strip, and
 * passes mouse and key input on to the LayoutEditor, which owns the layout and the selection.
 * relayout() works out where each band sits, and painting and hit testing both read those
 * positions, so it must run again whenever bands or their sizes change. Items are in millimetres
 * from their band's origin, the widget in dots.
 */
#include "platform/report/layout_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/report/layout_editor.h"
#include "platform/report/paint.h"

namespace report {
namespace {

const char* band_caption(Band::Kind k) {
  switch (k) {
    case Band::Kind::title:
      return "제목 (title)";
    case Band::Kind::page_header:
      return "쪽 머리 (page_header)";
    case Band::Kind::group_header:
      return "묶음 머리 (group_header)";
    case Band::Kind::detail:
      return "본문 (detail)";
    case Band::Kind::group_footer:
      return "묶음 꼬리 (group_footer)";
    case Band::Kind::page_footer:
      return "쪽 꼬리 (page_footer)";
    case Band::Kind::summary:
      return "요약 (summary)";
  }
  return "";
}

QRectF item_rect(const Item& it) {
  // Width and height may be negative, as a line can run left or up. A line from (10, 5) with w =
  // -4 and h = 0 becomes x 6 to 10, widened to 5.2 to 10.8 by 4.2 to 5.8, so that a flat line can
  // still be hit.
  QRectF r(std::min(it.x, it.x + it.w), std::min(it.y, it.y + it.h), std::abs(it.w), std::abs(it.h));
  return it.kind == Item::Kind::line ? r.adjusted(-0.8, -0.8, 0.8, 0.8) : r;
}

double tenth(double mm) { return std::round(mm * 10) / 10; }

}  // namespace

// Gives indices into Layout::bands, not bands. Group footers run from the innermost out, and a
// band whose group index has no group is left out.
std::vector<int> print_order(const Layout& l) {
  std::vector<int> out;
  auto add = [&](Band::Kind kind, int group = -1) {
    for (std::size_t i = 0; i < l.bands.size(); ++i)
      if (l.bands[i].kind == kind && l.bands[i].group == group) out.push_back(static_cast<int>(i));
  };
  add(Band::Kind::title);
  add(Band::Kind::page_header);
  for (int g = 0; g < static_cast<int>(l.groups.size()); ++g) add(Band::Kind::group_header, g);
  add(Band::Kind::detail);
  for (int g = static_cast<int>(l.groups.size()) - 1; g >= 0; --g) add(Band::Kind::group_footer, g);
  add(Band::Kind::summary);
  add(Band::Kind::page_footer);
  return out;
}

// Places items as the composer does but without data: a field shows its expression, and conditions
// are ignored so that every item stays visible to edit.
void band_ops(const Band& b, double x, double y, std::vector<Op>& out) {
  for (const auto& it : b.items) {
    switch (it.kind) {
      case Item::Kind::line:
        out.push_back(LineOp{x + it.x, y + it.y, x + it.x + it.w, y + it.y + it.h, it.pen});
        break;
      case Item::Kind::box:
        out.push_back(BoxOp{x + it.x, y + it.y, it.w, it.h, it.pen, it.fill});
        break;
      case Item::Kind::text:
      case Item::Kind::field:
        out.push_back(TextOp{x + it.x, y + it.y, it.w, it.h,
                             it.kind == Item::Kind::text ? it.text : it.value.source(), it.font, it.align,
                             it.wrap});
        break;
    }
  }
}

// The editor is also the Qt parent and deletes this widget. Its layout must be ready by now, since
// relayout() reads it.
LayoutCanvas::LayoutCanvas(LayoutEditor& editor) : QWidget(&editor), editor_(editor) {
  setObjectName("page");
  setFocusPolicy(Qt::StrongFocus);
  relayout();
}

void LayoutCanvas::relayout() {
  const Layout& l = editor_.layout();
  order_ = print_order(l);
  tops_.assign(l.bands.size(), 0);
  double y = margin;
  for (int b : order_) {
    // Indexed by band number, not by print order, and points below the caption strip, where the
    // items start.
    tops_[b] = y + strip;
    y += strip + l.bands[b].height * dots_per_mm;
  }
  setFixedSize(static_cast<int>(l.width * dots_per_mm) + 2 * margin, static_cast<int>(y) + margin);
  update();
}

// Items are measured from the layout's left margin, so it is part of the origin.
QPointF LayoutCanvas::band_origin(int b) const {
  return {margin + editor_.layout().left * dots_per_mm, tops_.at(static_cast<std::size_t>(b))};
}

void LayoutCanvas::paintEvent(QPaintEvent*) {
  const Layout& l = editor_.layout();
  QPainter p(this);
  p.fillRect(rect(), QColor(150, 150, 150));
  double paper_w = l.width * dots_per_mm, print_w = (l.width - l.left - l.right) * dots_per_mm;
  for (int b : order_) {
    const Band& band = l.bands[b];
    QPointF o = band_origin(b);
    double h = band.height * dots_per_mm;
    p.fillRect(QRectF(margin, o.y() - strip, paper_w, strip), QColor(70, 90, 120));
    p.setPen(Qt::white);
    p.drawText(QRectF(margin + 4, o.y() - strip, paper_w - 8, strip), Qt::AlignVCenter,
               band_caption(band.kind));
    p.fillRect(QRectF(margin, o.y(), paper_w, h), QColor(236, 236, 236));  // the margins
    p.fillRect(QRectF(o.x(), o.y(), print_w, h), Qt::white);
    Page page;
    // Operations start at 0, 0 because the painter itself is moved to the band; restore() undoes
    // that before the next one.
    band_ops(band, 0, 0, page.ops);
    p.save();
    p.translate(o);
    paint_page(p, page, dots_per_mm);
    p.restore();
  }
  // Drawn after all bands, so none of them covers the selection mark.
  if (editor_.band() >= 0 && editor_.item() >= 0) {
    const Item& it = l.bands[editor_.band()].items[editor_.item()];
    QRectF r = item_rect(it);
    QPointF o = band_origin(editor_.band());
    p.setPen(QPen(QColor(0, 90, 255), 1.5, Qt::DashLine));
    p.setBrush(QColor(0, 90, 255, 40));
    p.drawRect(QRectF(o.x() + r.x() * dots_per_mm, o.y() + r.y() * dots_per_mm, r.width() * dots_per_mm,
                      r.height() * dots_per_mm));
  }
}

std::pair<int, QPointF> LayoutCanvas::at(QPointF p) const {
  const Layout& l = editor_.layout();
  for (int b : order_) {
    QPointF o = band_origin(b);
    // The caption strip belongs to its band and gives a negative y. Only the height is tested, so
    // a press beside the paper finds the band too.
    if (p.y() >= o.y() - strip && p.y() < o.y() + l.bands[b].height * dots_per_mm)
      return {b, (p - o) / dots_per_mm};
  }
  return {-1, {}};
}

void LayoutCanvas::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  auto [b, mm] = at(e->position());
  if (b < 0) return;
  const auto& items = editor_.layout().bands[b].items;
  int hit = -1;
  // Goes from the last item back, because later items are painted over earlier ones.
  for (int i = static_cast<int>(items.size()) - 1; i >= 0 && hit < 0; --i)
    if (item_rect(items[i]).contains(mm)) hit = i;
  // With no item hit this passes -1, along with the band that was pressed.
  editor_.select(b, hit);
  if (hit < 0 || e->button() != Qt::LeftButton) return;
  dragging_ = true;
  grabbed_ = mm;
  item_start_ = {items[hit].x, items[hit].y};
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || editor_.item() < 0) return;
  // Measured from the selected band even when the mouse has left it, so the drag goes on smoothly.
  QPointF mm = (e->position() - band_origin(editor_.band())) / dots_per_mm;
  const Item& it = editor_.layout().bands[editor_.band()].items[editor_.item()];
  // Works from the position at the press, so rounding does not build up: start 10.0, grabbed at
  // 12.0, mouse at 13.26 gives 11.26, rounded to 11.3. move_by() then gets the difference from
  // where the item is now.
  double x = tenth(item_start_.x() + mm.x() - grabbed_.x()),
         y = tenth(item_start_.y() + mm.y() - grabbed_.y());
  editor_.move_by(x - it.x, y - it.y);
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void LayoutCanvas::keyPressEvent(QKeyEvent* e) {
  // Keys the editor does not use go on to Qt's default handling.
  if (!editor_.key(e)) QWidget::keyPressEvent(e);
}

}  // namespace report
