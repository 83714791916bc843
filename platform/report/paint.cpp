#include "platform/report/paint.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double mm_per_point = 25.4 / 72;
constexpr double smallest_fit = 0.5;  // a text is never set below half its size to fit

QFont qt_font(const Font& f, double dots_per_mm, double scale) {
  QFont q(QString::fromStdString(f.family));
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * mm_per_point * dots_per_mm * scale))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setKerning(false);
  return q;
}

/// The lines of a text in a box `width` wide: its own lines, and with wrap broken at blanks.
QStringList lines_of(const QString& text, const QFontMetricsF& fm, double width, bool wrap) {
  QStringList out;
  for (const QString& paragraph : text.split('\n')) {
    if (!wrap) {
      out << paragraph;
      continue;
    }
    QString line;
    for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
      QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
        out << line;
        longer = word;
      }
      line = longer;
    }
    out << line;
  }
  return out;
}

struct Setting {
  QFont font;
  QStringList lines;
};

/// The item's font, set smaller when the text would not fit its box.
Setting fitted(QPaintDevice* device, const TextOp& t, const QRectF& box, double dots_per_mm) {
  QString s = QString::fromStdString(t.text);
  Setting set;
  for (double scale = 1;; scale *= 0.92) {
    set.font = qt_font(t.font, dots_per_mm, std::max(scale, smallest_fit));
    QFontMetricsF fm(set.font, device);
    set.lines = lines_of(s, fm, box.width(), t.wrap);
    double widest = 0;
    for (const auto& l : set.lines) widest = std::max(widest, fm.horizontalAdvance(l));
    double tall = fm.height() + (set.lines.size() - 1) * fm.lineSpacing();
    if ((widest <= box.width() && tall <= box.height()) || scale <= smallest_fit) return set;
  }
}

}  // namespace

// Blanks are not drawn: NanumGothic shares its blank glyph with U+0001, and a PDF would then
// read U+0001 where the blank was. Each word followed by a blank ends in an ideographic space
// instead, which PDF readers take as the end of the word.
std::vector<SetWord> set_text(const TextOp& t, const QRectF& box, double dots_per_mm, QPaintDevice* device) {
  Setting set = fitted(device, t, box, dots_per_mm);
  QFontMetricsF fm(set.font, device);
  double tall = fm.height() + (set.lines.size() - 1) * fm.lineSpacing();
  double baseline = box.top() + (box.height() - tall) / 2 + fm.ascent();
  std::vector<SetWord> words;
  for (const QString& line : set.lines) {
    double room = box.width() - fm.horizontalAdvance(line);
    double x = box.left() + (t.align == Align::left ? 0 : t.align == Align::center ? room / 2 : room);
    for (qsizetype i = 0; i < line.size();) {
      if (line[i] == ' ') {
        ++i;
        continue;
      }
      qsizetype end = line.indexOf(' ', i);
      if (end < 0) end = line.size();
      QString word = line.mid(i, end - i);
      if (end < line.size()) word += QChar(0x3000);
      words.push_back({set.font, QPointF(x + fm.horizontalAdvance(line.left(i)), baseline), word});
      i = end;
    }
    baseline += fm.lineSpacing();
  }
  return words;
}

double pen_dots(double width_mm, double dots_per_mm) {
  return width_mm <= 0 ? 0 : std::max(1.0, width_mm * dots_per_mm);
}

namespace {

QPen pen(double width_mm, double dots_per_mm) {
  if (width_mm <= 0) return QPen(Qt::NoPen);
  QPen p(Qt::black);
  p.setWidthF(pen_dots(width_mm, dots_per_mm));
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

}  // namespace

void paint_page(QPainter& p, const Page& page, double k) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const Op& op : page.ops) {
    if (auto* t = std::get_if<TextOp>(&op)) {
      if (t->text.empty()) continue;
      p.setPen(Qt::black);
      for (const SetWord& w : set_text(*t, QRectF(t->x * k, t->y * k, t->w * k, t->h * k), k, p.device())) {
        p.setFont(w.font);
        p.drawText(w.at, w.text);
      }
    } else if (auto* l = std::get_if<LineOp>(&op)) {
      p.setPen(pen(l->pen, k));
      p.drawLine(QPointF(l->x1 * k, l->y1 * k), QPointF(l->x2 * k, l->y2 * k));
    } else if (auto* b = std::get_if<BoxOp>(&op)) {
      p.setPen(pen(b->pen, k));
      p.setBrush(b->fill.empty() ? QBrush(Qt::NoBrush) : QBrush(QColor(QString::fromStdString(b->fill))));
      p.drawRect(QRectF(b->x * k, b->y * k, b->w * k, b->h * k));
      p.setBrush(Qt::NoBrush);
    }
  }
  p.restore();
}

}  // namespace report
