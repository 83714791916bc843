// A TrueType font cut down to the glyphs one PDF uses, to be embedded in it. The glyphs are
// numbered anew from 0 (the missing glyph) in the order they are first used; a compound glyph
// brings the glyphs it is built of. Everything is read from the font's own tables, once per
// face, so a document costs only the glyphs it draws. Glyphs keep their outlines, not their
// hinting: paper and PDF readers draw them at many dots to the em.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace report {

/// The tables of one installed face that a subset is cut from, read once.
struct FontFace {
  QByteArray head, hhea, maxp, loca, glyf, hmtx;
  QString postscript_name;
  int units_per_em = 1000;
  int glyph_count = 0;
  int ascent = 0, descent = 0;  ///< font units, descent below the baseline negative
  int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  bool bold = false, italic = false;  ///< what the face is drawn as, before any slant or weight is added

  /// The face `raw` is drawn in; the same object for every font of that face.
  static std::shared_ptr<const FontFace> of(const QRawFont& raw);
  /// Advance width of glyph `g` in font units.
  int advance(int g) const;
  /// Bytes of glyph `g` in glyf; empty for a glyph without outline.
  QByteArray glyph(int g) const;
};

class FontSubset {
 public:
  explicit FontSubset(std::shared_ptr<const FontFace> face);

  /// The number of glyph `g` of the face within the subset, taking it in when new; `text` is
  /// what it stands for, for readers that extract the text.
  int use(int g, const QString& text);

  const FontFace& face() const { return *face_; }
  /// Glyphs in subset order: glyph 0 of the face first.
  const std::vector<int>& glyphs() const { return glyphs_; }
  /// The text each subset glyph stands for (empty when unknown).
  const std::vector<QString>& texts() const { return texts_; }
  /// The subset as a TrueType file.
  QByteArray file() const;

 private:
  std::shared_ptr<const FontFace> face_;
  std::vector<int> glyphs_;
  std::vector<QString> texts_;
  std::map<int, int> number_;  ///< face glyph → subset glyph
};

}  // namespace report
