/*
 * Reads the TrueType tables of a face and builds from them a smaller font file. FontFace::of loads
 * and caches the tables, FontSubset::use hands out new glyph numbers as glyphs come up, and file()
 * copies the glyphs in that order and rebuilds the tables that depend on the numbering. Call
 * file() after the last use(), since a glyph taken in later is not in the bytes already returned.
 */
#include "platform/report/pdf_font.h"

#include <QtEndian>
#include <array>
#include <mutex>

#include "platform/text/failure.h"

namespace report {

namespace {

// TrueType numbers are big-endian. A read that would pass the end of the table gives 0; `at` must
// not be negative.
int u16(const QByteArray& t, int at) {
  return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}
int s16(const QByteArray& t, int at) {
  return at + 2 <= t.size() ? qFromBigEndian<qint16>(t.constData() + at) : 0;
}
quint32 u32(const QByteArray& t, int at) {
  return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}
// Unlike the readers, the put functions check no bounds: the bytes at `at` must exist.
void put16(QByteArray& t, int at, int v) { qToBigEndian<quint16>(static_cast<quint16>(v), t.data() + at); }
void put32(QByteArray& t, int at, quint32 v) { qToBigEndian<quint32>(v, t.data() + at); }
void append16(QByteArray& t, int v) {
  t.append(static_cast<char>((v >> 8) & 0xff));
  t.append(static_cast<char>(v & 0xff));
}
void append32(QByteArray& t, quint32 v) {
  append16(t, static_cast<int>(v >> 16));
  append16(t, static_cast<int>(v & 0xffff));
}

/// The PostScript name (name ID 6), as Windows or Macintosh records it.
QString postscript_name(const QByteArray& name) {
  // A 6-byte header is followed by records of 12 bytes, whose offsets count from the start of the
  // strings.
  int count = u16(name, 2), strings = u16(name, 4);
  for (int i = 0; i < count; ++i) {
    int r = 6 + 12 * i;
    int platform = u16(name, r), id = u16(name, r + 6), length = u16(name, r + 8), offset = u16(name, r + 10);
    QByteArray s = name.mid(strings + offset, length);
    if (id != 6 || s.size() != length) continue;
    if (platform == 1) return QString::fromLatin1(s);
    if (platform == 3) {
      QString out;
      for (int k = 0; k + 1 < s.size(); k += 2) out += QChar(static_cast<char16_t>(u16(s, k)));
      return out;
    }
  }
  return {};
}

// Compound glyph components: flags, glyph, then arguments and a transform of varying size.
constexpr int words_args = 0x0001, one_scale = 0x0008, more = 0x0020, xy_scale = 0x0040, two_by_two = 0x0080;

// Set when instructions follow the last component.
constexpr int instructions = 0x0100;

/// Calls `f(offset of the component's flags)` for each component of a compound glyph; the end of
/// the last component.
template <typename F>
int each_component(const QByteArray& g, F f) {
  // A negative contour count marks a compound glyph; for others `f` is not called.
  if (g.size() < 10 || s16(g, 0) >= 0) return 0;
  int at = 10;
  while (at + 4 <= g.size()) {
    int flags = u16(g, at);
    f(at);
    // Flags and glyph take 4 bytes, then come arguments and transform: word arguments with one
    // scale make 4 + 4 + 2 = 10.
    at += 4 + ((flags & words_args) ? 4 : 2);
    at += (flags & one_scale) ? 2 : (flags & xy_scale) ? 4 : (flags & two_by_two) ? 8 : 0;
    if (!(flags & more)) break;
  }
  return at;
}

/// Glyph `g` without its hinting instructions: the subset is drawn from its outlines alone.
QByteArray unhinted(QByteArray g) {
  if (g.size() < 12) return g;
  int contours = s16(g, 0);
  if (contours < 0) {
    int last = 0;
    int end = each_component(g, [&](int at) { last = at; });
    // With the instructions cut off below, the flag must go too, or a reader would look for them.
    if (u16(g, last) & instructions) put16(g, last, u16(g, last) & ~instructions);
    return g.left(end);
  }
  // The instruction length follows the 10-byte header and one end point per contour: at 14 for two
  // contours. It becomes 0 and the outline data moves up behind it.
  int at = 10 + 2 * contours;
  int length = u16(g, at);
  put16(g, at, 0);
  return g.remove(at + 2, length);
}

std::shared_ptr<const FontFace> read_face(const QRawFont& raw) {
  auto f = std::make_shared<FontFace>();
  f->head = raw.fontTable("head");
  f->hhea = raw.fontTable("hhea");
  f->maxp = raw.fontTable("maxp");
  f->loca = raw.fontTable("loca");
  f->glyf = raw.fontTable("glyf");
  f->hmtx = raw.fontTable("hmtx");
  // These sizes cover the fixed offsets read from the tables, such as 50 in head and 34 in hhea.
  if (f->head.size() < 54 || f->hhea.size() < 36 || f->maxp.size() < 6 || f->glyf.isEmpty())
    throw text::Failure(text::Fault::printer,
                        "PDF에 넣을 수 없는 글꼴입니다: " + raw.familyName().toStdString());
  f->postscript_name = postscript_name(raw.fontTable("name"));
  if (f->postscript_name.isEmpty()) f->postscript_name = raw.familyName() + raw.styleName();
  // A blank would end a name in the PDF.
  f->postscript_name.remove(' ');
  f->units_per_em = u16(f->head, 18);
  f->x_min = s16(f->head, 36);
  f->y_min = s16(f->head, 38);
  f->x_max = s16(f->head, 40);
  f->y_max = s16(f->head, 42);
  f->ascent = s16(f->hhea, 4);
  f->descent = s16(f->hhea, 6);
  f->glyph_count = u16(f->maxp, 4);
  // As FreeType reads a face's style, which decides whether weight or slant is added to it.
  QByteArray os2 = raw.fontTable("OS/2");
  int style = os2.size() >= 64 ? u16(os2, 62) : u16(f->head, 44);
  // In OS/2, 0x201 takes in both italic and oblique; head has one bit for each of bold and italic.
  f->bold = os2.size() >= 64 ? (style & 0x20) : (style & 1);
  f->italic = os2.size() >= 64 ? (style & 0x201) : (style & 2);
  return f;
}

}  // namespace

// Installed fonts do not change while the program runs: each face is read once and shared.
std::shared_ptr<const FontFace> FontFace::of(const QRawFont& raw) {
  static std::mutex lock;
  static std::map<std::array<QString, 2>, std::shared_ptr<const FontFace>> faces;
  std::array<QString, 2> key{raw.familyName(),
                             raw.styleName() + QString::number(raw.weight()) + QString::number(raw.style())};
  std::lock_guard hold(lock);
  auto& face = faces[key];
  // If read_face throws, the entry stays null and the next call tries again.
  if (!face) face = read_face(raw);
  return face;
}

int FontFace::advance(int g) const {
  int metrics = u16(hhea, 34);
  if (metrics == 0) return 0;
  // Glyphs past the last full entry share its advance: with 3 entries, glyph 7 reads entry 2, at
  // byte 8.
  return u16(hmtx, 4 * std::min(g, metrics - 1));
}

QByteArray FontFace::glyph(int g) const {
  if (g < 0 || g >= glyph_count) return {};
  bool long_offsets = s16(head, 50) == 1;
  auto offset = [&](int i) {
    // Short offsets are stored halved.
    return long_offsets ? u32(loca, 4 * i) : 2u * static_cast<quint32>(u16(loca, 2 * i));
  };
  // A glyph ends where the next one starts; equal offsets mean no outline.
  quint32 from = offset(g), to = offset(g + 1);
  if (to <= from || to > static_cast<quint32>(glyf.size())) return {};
  return glyf.mid(static_cast<qsizetype>(from), static_cast<qsizetype>(to - from));
}

FontSubset::FontSubset(std::shared_ptr<const FontFace> face) : face_(std::move(face)) { use(0, {}); }

int FontSubset::use(int g, const QString& text) {
  if (g < 0 || g >= face_->glyph_count) g = 0;
  if (auto it = number_.find(g); it != number_.end()) {
    // A glyph that came in as a component has no text until it is used directly; a text once set
    // is kept.
    if (texts_[static_cast<std::size_t>(it->second)].isEmpty())
      texts_[static_cast<std::size_t>(it->second)] = text;
    return it->second;
  }
  int n = static_cast<int>(glyphs_.size());
  // The number is recorded before the components are followed, so a glyph met again on the way is
  // found and not added twice. If a compound glyph 120 of 40 and 90 is the first used, they become
  // 1, 2 and 3.
  number_[g] = n;
  glyphs_.push_back(g);
  texts_.push_back(text);
  QByteArray data = face_->glyph(g);
  each_component(data, [&](int at) { use(u16(data, at + 2), {}); });
  return n;
}

namespace {

// Sums big-endian 32-bit words, wrapping on overflow, with a short last word filled up with zeros.
quint32 checksum(const QByteArray& t) {
  quint32 sum = 0;
  for (int i = 0; i < t.size(); i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

/// A TrueType file of `tables`, sorted by tag as the format asks.
QByteArray sfnt(const std::map<QByteArray, QByteArray>& tables) {
  // The header wants the largest power of two within n: for 6 tables that is 4, giving 64, 2 and
  // 32 in the fields below.
  int n = static_cast<int>(tables.size()), power = 1, log2 = 0;
  while (power * 2 <= n) power *= 2, ++log2;
  QByteArray out;
  append32(out, 0x00010000);
  append16(out, n);
  append16(out, power * 16);
  append16(out, log2);
  append16(out, n * 16 - power * 16);
  // Offsets count from the start of the file, so the first of 6 tables lies at 12 + 96 = 108.
  quint32 at = 12 + 16 * static_cast<quint32>(n);
  QByteArray body;
  for (const auto& [tag, data] : tables) {
    out.append(tag);
    append32(out, checksum(data));
    append32(out, at + static_cast<quint32>(body.size()));
    append32(out, static_cast<quint32>(data.size()));
    // The length above leaves out the padding, which keeps the next table on a multiple of four.
    body.append(data);
    while (body.size() % 4) body.append('\0');
  }
  return out + body;
}

}  // namespace

QByteArray FontSubset::file() const {
  const FontFace& f = *face_;
  int count = static_cast<int>(glyphs_.size());
  QByteArray glyf, loca, hmtx;
  for (int g : glyphs_) {
    append32(loca, static_cast<quint32>(glyf.size()));
    QByteArray data = unhinted(f.glyph(g));
    // Components still carry the face's numbers and get the subset's. The change keeps every size,
    // so the walk over the same bytes stays in step.
    each_component(data, [&](int at) { put16(data, at + 2, number_.at(u16(data, at + 2))); });
    glyf.append(data);
    while (glyf.size() % 4) glyf.append('\0');
    int metrics = std::max(1, u16(f.hhea, 34));
    append16(hmtx, f.advance(g));
    // Past the full entries hmtx holds bearings alone: with 3 entries, glyph 7 has its own at 12 +
    // 8 = 20.
    append16(hmtx, g < metrics ? s16(f.hmtx, 4 * g + 2) : s16(f.hmtx, 4 * metrics + 2 * (g - metrics)));
  }
  // One entry more than there are glyphs, to mark the end of the last.
  append32(loca, static_cast<quint32>(glyf.size()));
  QByteArray head = f.head, hhea = f.hhea, maxp = f.maxp;
  put32(head, 8, 0);   // checkSumAdjustment, left to readers
  put16(head, 50, 1);  // long offsets in loca
  // Each glyph was given a full entry in hmtx, so this count equals the glyph count.
  put16(hhea, 34, count);
  put16(maxp, 4, count);
  std::map<QByteArray, QByteArray> tables{{"head", head}, {"hhea", hhea}, {"maxp", maxp},
                                          {"loca", loca}, {"glyf", glyf}, {"hmtx", hmtx}};
  return sfnt(tables);
}

}  // namespace report
