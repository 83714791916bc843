#include "platform/report/pdf_writer.h"

#include <fmt/format.h>
#include <QColor>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>

#include <fstream>
#include <map>
#include <memory>
#include <tuple>

#include "platform/report/paint.h"
#include "platform/report/pdf_font.h"
#include "platform/text/failure.h"

namespace report {

namespace {

constexpr double dpi = 1200;  // as the printer sets text, so paper and file agree
constexpr double dots_per_mm = dpi / 25.4;
constexpr double slant_of_italic = 0.2126;  // 12 degrees, as FreeType slants an upright face
constexpr double added_weight = 1.0 / 30;   // of the size: the outline's stroke when made bold

/// Measures text as the printer does; nothing is painted on it.
class Dots : public QPaintDevice {
 public:
  Dots(double width_mm, double height_mm) : w_(width_mm * dots_per_mm), h_(height_mm * dots_per_mm) {}
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return static_cast<int>(w_);
      case PdmHeight:
        return static_cast<int>(h_);
      case PdmWidthMM:
        return static_cast<int>(w_ / dots_per_mm);
      case PdmHeightMM:
        return static_cast<int>(h_ / dots_per_mm);
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return static_cast<int>(dpi);
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  double w_, h_;
};

std::string num(double v) {
  std::string s = fmt::format("{:.3f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string rgb(const std::string& colour) {
  QColor c(QString::fromStdString(colour));
  return fmt::format("{} {} {}", num(c.redF()), num(c.greenF()), num(c.blueF()));
}

// The fastest packing: a ticket is written while its truck waits, and is small either way.
QByteArray deflated(const QByteArray& data) { return qCompress(data, 1).mid(4); }  // past Qt's length

/// The objects of the file, numbered from 1, written in order with their cross-reference.
class Objects {
 public:
  int reserve() { return add({}); }
  void set(int n, std::string body) { bodies_[static_cast<std::size_t>(n - 1)] = std::move(body); }
  int add(std::string body) {
    bodies_.push_back(std::move(body));
    return static_cast<int>(bodies_.size());
  }
  int stream(const std::string& dict, const QByteArray& data) {
    QByteArray packed = deflated(data);
    return add(fmt::format("<< {} /Filter /FlateDecode /Length {} >>\nstream\n", dict, packed.size()) +
               packed.toStdString() + "\nendstream");
  }
  std::string file(int root, int info) const {
    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      at.push_back(out.size());
      out += fmt::format("{} 0 obj\n", i + 1) + bodies_[i] + "\nendobj\n";
    }
    std::size_t xref = out.size();
    out += fmt::format("xref\n0 {}\n0000000000 65535 f \n", bodies_.size() + 1);
    for (std::size_t a : at) out += fmt::format("{:010} 00000 n \n", a);
    out += fmt::format("trailer\n<< /Size {} /Root {} 0 R /Info {} 0 R >>\nstartxref\n{}\n%%EOF\n",
                       bodies_.size() + 1, root, info, xref);
    return out;
  }

 private:
  std::vector<std::string> bodies_;
};

std::string hex16(int v) { return fmt::format("{:04X}", v); }

std::string utf16_hex(const QString& s) {
  std::string out;
  for (QChar c : s) out += hex16(c.unicode());
  return out;
}

/// The fonts a document draws in, one subset per face, named F0, F1, ...
class Fonts {
 public:
  /// The subset of `raw`'s face and its resource name.
  std::pair<FontSubset*, int> of(const QRawFont& raw) {
    auto face = FontFace::of(raw);
    for (std::size_t i = 0; i < subsets_.size(); ++i)
      if (&subsets_[i]->face() == face.get()) return {subsets_[i].get(), static_cast<int>(i)};
    subsets_.push_back(std::make_unique<FontSubset>(face));
    return {subsets_.back().get(), static_cast<int>(subsets_.size() - 1)};
  }
  /// Writes every font; the resource dictionary's entries.
  std::string write(Objects& objects) const {
    std::string resources;
    for (std::size_t i = 0; i < subsets_.size(); ++i)
      resources += fmt::format("/F{} {} 0 R ", i, write(objects, *subsets_[i], static_cast<int>(i)));
    return resources;
  }

 private:
  static int write(Objects& objects, const FontSubset& s, int n) {
    const FontFace& f = s.face();
    double k = 1000.0 / f.units_per_em;
    QByteArray file = s.file();
    int font_file = objects.stream(fmt::format("/Length1 {}", file.size()), file);
    std::string name =
        fmt::format("KESTA{}+{}", static_cast<char>('A' + n % 26), f.postscript_name.toStdString());
    int descriptor = objects.add(fmt::format(
        "<< /Type /FontDescriptor /FontName /{} /Flags 4 /FontBBox [{} {} {} {}] /ItalicAngle 0 /Ascent {} "
        "/Descent {} /CapHeight {} /StemV 80 /FontFile2 {} 0 R >>",
        name, num(f.x_min * k), num(f.y_min * k), num(f.x_max * k), num(f.y_max * k), num(f.ascent * k),
        num(f.descent * k), num(f.ascent * k), font_file));
    std::string widths;
    for (int g : s.glyphs()) widths += num(f.advance(g) * k) + " ";
    int cid = objects.add(fmt::format(
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /{} /CIDSystemInfo << /Registry (Adobe) /Ordering "
        "(Identity) /Supplement 0 >> /FontDescriptor {} 0 R /CIDToGIDMap /Identity /W [0 [{}]] >>",
        name, descriptor, widths));
    int unicode = objects.stream("", QByteArray::fromStdString(to_unicode(s)));
    return objects.add(fmt::format(
        "<< /Type /Font /Subtype /Type0 /BaseFont /{} /Encoding /Identity-H /DescendantFonts [{} 0 R] "
        "/ToUnicode {} 0 R >>",
        name, cid, unicode));
  }

  /// Which text each glyph stands for, for readers that extract the text.
  static std::string to_unicode(const FontSubset& s) {
    std::string map;
    int entries = 0;
    std::string block;
    auto flush = [&] {
      if (entries) map += fmt::format("{} beginbfchar\n{}endbfchar\n", entries, block);
      entries = 0;
      block.clear();
    };
    for (std::size_t g = 0; g < s.texts().size(); ++g) {
      if (s.texts()[g].isEmpty()) continue;
      block += fmt::format("<{}> <{}>\n", hex16(static_cast<int>(g)), utf16_hex(s.texts()[g]));
      if (++entries == 100) flush();
    }
    flush();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry "
           "(Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 "
           "def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  }

  std::vector<std::unique_ptr<FontSubset>> subsets_;
};

/// The text of glyph `g` of `raw` within `word`: the character it is drawn for.
QString text_of(const QRawFont& raw, const QString& word, quint32 g) {
  for (qsizetype i = 0; i < word.size(); ++i) {
    qsizetype n = word[i].isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
    QString c = word.mid(i, n);
    auto found = raw.glyphIndexesForString(c);
    if (!found.isEmpty() && found[0] == g) return c;
    i += n - 1;
  }
  return {};
}

/// Glyphs of one face set on one baseline from `origin` (dots, the page's y downwards), each at
/// its own place, as PDF text operators; `word` is the text they are drawn for.
void draw_glyphs(std::string& out, Fonts& fonts, const QRawFont& raw, const QFont& asked, QPointF origin,
                 const QList<quint32>& glyphs, const QList<QPointF>& at, const QString& word) {
  auto [subset, n] = fonts.of(raw);
  const FontFace& face = subset->face();
  double size = raw.pixelSize(), k = 1000.0 / face.units_per_em;
  // A face lighter or more upright than asked is drawn heavier or slanted, as the printer draws
  // it; the added weight is a stroke around the outline.
  bool heavier = asked.weight() >= QFont::Bold && !face.bold;
  double slant = asked.style() != QFont::StyleNormal && !face.italic ? slant_of_italic * size : 0;
  if (heavier) out += fmt::format("q 2 Tr {} w ", num(size * added_weight));
  for (qsizetype i = 0; i < glyphs.size();) {
    out += fmt::format("BT /F{} 1 Tf {} 0 {} {} {} {} Tm [", n, num(size), num(slant), num(-size),
                       num(origin.x() + at[i].x()), num(origin.y() + at[i].y()));
    for (; i < glyphs.size(); ++i) {
      int g = static_cast<int>(glyphs[i]);
      out += "<" + hex16(subset->use(g, text_of(raw, word, glyphs[i]))) + ">";
      if (i + 1 == glyphs.size() || at[i + 1].y() != at[i].y()) {
        ++i;
        break;
      }
      double kept = face.advance(g) * k - (at[i + 1].x() - at[i].x()) * 1000 / size;
      if (std::abs(kept) > 0.01) out += num(kept);
    }
    out += "] TJ ET\n";
  }
  if (heavier) out += "Q\n";
}

/// The face a font is drawn in first, once per font of the document.
class Faces {
 public:
  const QRawFont& of(const QFont& font) {
    Key key{font.family(), font.pixelSize(), font.weight(), font.style()};
    auto [it, added] = raw_.try_emplace(key);
    if (added) it->second = QRawFont::fromFont(font);
    return it->second;
  }

 private:
  using Key = std::tuple<QString, int, int, int>;  // what the pages' fonts differ in
  std::map<Key, QRawFont> raw_;
};

/// One word in its font's own face, glyph after glyph; a word with a letter the face lacks is
/// shaped as the printer shapes it, each letter from the face that has it.
void draw_word(std::string& out, Fonts& fonts, Faces& faces, const SetWord& w, QPaintDevice* device) {
  const QRawFont& raw = faces.of(w.font);
  QList<quint32> glyphs = raw.glyphIndexesForString(w.text);
  if (raw.isValid() && !glyphs.contains(0u)) {
    QList<QPointF> at = raw.advancesForGlyphIndexes(glyphs);
    QPointF pen;
    for (QPointF& a : at) pen += std::exchange(a, pen);
    return draw_glyphs(out, fonts, raw, w.font, w.at, glyphs, at, w.text);
  }
  QTextLayout layout(w.text, w.font, device);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  for (const QGlyphRun& run : line.glyphRuns())
    draw_glyphs(out, fonts, run.rawFont(), w.font, w.at - QPointF(0, line.ascent()), run.glyphIndexes(),
                run.positions(), w.text);
}

std::string box(const BoxOp& b) {
  double pen = pen_dots(b.pen, dots_per_mm);
  if (pen == 0 && b.fill.empty()) return {};
  std::string out = "q ";
  if (!b.fill.empty()) out += rgb(b.fill) + " rg ";
  if (pen > 0) out += num(pen) + " w ";
  out += fmt::format("{} {} {} {} re ", num(b.x * dots_per_mm), num(b.y * dots_per_mm),
                     num(b.w * dots_per_mm), num(b.h * dots_per_mm));
  out += pen > 0 ? (b.fill.empty() ? "S" : "B") : "f";
  return out + " Q\n";
}

std::string line(const LineOp& l) {
  double pen = pen_dots(l.pen, dots_per_mm);
  if (pen == 0) return {};
  return fmt::format("{} w {} {} m {} {} l S\n", num(pen), num(l.x1 * dots_per_mm), num(l.y1 * dots_per_mm),
                     num(l.x2 * dots_per_mm), num(l.y2 * dots_per_mm));
}

std::string page_content(const Page& page, Fonts& fonts, Faces& faces, Dots& device, double height_pt) {
  // Dots from the top left, as the page is composed; lines end square and join mitred.
  std::string out =
      fmt::format("{} 0 0 {} 0 {} cm 0 J 0 j 0 g 0 G\n", num(72 / dpi), num(-72 / dpi), num(height_pt));
  for (const Op& op : page.ops) {
    if (auto* t = std::get_if<TextOp>(&op)) {
      if (t->text.empty()) continue;
      QRectF area(t->x * dots_per_mm, t->y * dots_per_mm, t->w * dots_per_mm, t->h * dots_per_mm);
      for (const SetWord& w : set_text(*t, area, dots_per_mm, &device))
        draw_word(out, fonts, faces, w, &device);
    } else if (auto* l = std::get_if<LineOp>(&op)) {
      out += line(*l);
    } else if (auto* b = std::get_if<BoxOp>(&op)) {
      out += box(*b);
    }
  }
  return out;
}

std::string pdf_of(const Document& doc) {
  Objects objects;
  int catalog = objects.reserve(), pages = objects.reserve(), resources = objects.reserve();
  double w = doc.width * 72 / 25.4, h = doc.height * 72 / 25.4;
  Dots device(doc.width, doc.height);
  Fonts fonts;
  Faces faces;
  std::string kids;
  for (const Page& page : doc.pages) {
    int content = objects.stream("", QByteArray::fromStdString(page_content(page, fonts, faces, device, h)));
    int p =
        objects.add(fmt::format("<< /Type /Page /Parent {} 0 R /MediaBox [0 0 {} {}] /Resources {} 0 R "
                                "/Contents {} 0 R >>",
                                pages, num(w), num(h), resources, content));
    kids += fmt::format("{} 0 R ", p);
  }
  objects.set(resources, "<< /Font << " + fonts.write(objects) + ">> >>");
  objects.set(pages, fmt::format("<< /Type /Pages /Kids [{}] /Count {} >>", kids, doc.pages.size()));
  objects.set(catalog, fmt::format("<< /Type /Catalog /Pages {} 0 R >>", pages));
  int info = objects.add(fmt::format("<< /Title <FEFF{}> >>", utf16_hex(QString::fromStdString(doc.name))));
  return objects.file(catalog, info);
}

}  // namespace

void write_pdf(const Document& doc, const std::filesystem::path& file) {
  std::string pdf = pdf_of(doc);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << pdf;
  if (!out.flush()) throw text::Failure(text::Fault::printer, "인쇄에 실패했습니다: " + doc.name);
}

void rehearse_pdf(const Document& doc) { pdf_of(doc); }

}  // namespace report
