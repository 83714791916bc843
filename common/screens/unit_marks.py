#!/usr/bin/python3
"""Builds the screens' unit-mark font: ㎥, ㎡, ³ and ² drawn on the pixel grid of a 12 px face.

At the screens' 12 px the body font draws the small 3 and 2 of these marks in one or two grey
pixels, so that ㎥ and ㎡ are the same picture. These glyphs keep each stroke a whole pixel wide
on whole pixels. The font goes first in the screens' family list and holds no other letter, so
every other letter still comes from the body font; its line metrics and advances are the body
font's own, so no line height, baseline or width moves.

usage: unit_marks.py OUT.inc   writes the regular and bold faces as C++ byte arrays
"""
import io
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.misc.timeTools import timestampFromString
from fontTools.ttLib import TTFont

FAMILY = "KestalUnits"
MADE = timestampFromString("Thu Jan  1 00:00:00 2026")  # the same bytes from every build
EM = 1000
PIXEL = EM / 12  # one pixel of the screens' 12 px face

# The body font's metrics (NanumGothic), which Qt reads for a line and for its bearings.
BODY = dict(ascent=920, descent=-230, typo_ascent=800, typo_descent=-200, avg_width=463,
            x_height=500, cap_height=700, max_advance=1090, min_right=-152, underline=-260,
            underline_size=58, strikeout=250, strikeout_size=50, head_flags=8219)
FACES = {"Regular": dict(bold=False, weight=400, min_left=0, max_extent=1005),
         "Bold": dict(bold=True, weight=600, min_left=-12, max_extent=1021)}

# Drawings on the 12 px grid: rows run from the top, '#' is ink. The small digits are three
# pixels wide and five high. The m is five high with two blank columns between its stems, so
# that it stays an m when Qt places it between pixels.
THREE = ["###", "  #", " ##", "  #", "###"]
TWO = ["###", "  #", "###", "#  ", "###"]
M = ["### ##", "#  #  #", "#  #  #", "#  #  #", "#  #  #"]


def unit_mark(digit):
    """The m on the baseline, a pixel in, with `digit` above its shoulder: up to a little over
    the digits' height."""
    return [" " * 8 + row for row in digit] + [" " + row for row in M]


def raised(digit):
    return [" " + row for row in digit] + [""] * len(M)


# Each mark with the body font's advance.
MARKS = {0x33A5: ("uni33A5", 940, unit_mark(THREE)), 0x33A1: ("uni33A1", 940, unit_mark(TWO)),
         0x00B3: ("uni00B3", 428, raised(THREE)), 0x00B2: ("uni00B2", 410, raised(TWO))}


def unit(pixels):
    return round(pixels * PIXEL)


def rectangle(pen, left, bottom, right, top):
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()


def glyph(rows, widen):
    """One rectangle for each run of ink in a row; `widen` adds to each run's right edge."""
    pen = TTGlyphPen(None)
    for r, line in enumerate(rows):
        y = len(rows) - 1 - r
        x = 0
        while x < len(line):
            if line[x] != "#":
                x += 1
                continue
            end = x
            while end < len(line) and line[end] == "#":
                end += 1
            rectangle(pen, unit(x), unit(y), unit(end) + widen, unit(y + 1))
            x = end
    return pen.glyph()


def empty_box():
    """What a letter that no font has shows: a hollow box of the body font's width."""
    pen = TTGlyphPen(None)
    rectangle(pen, 137, -115, 803, 657)
    pen.moveTo((197, -55))  # the hole, drawn the other way round
    pen.lineTo((743, -55))
    pen.lineTo((743, 597))
    pen.lineTo((197, 597))
    pen.closePath()
    return pen.glyph()


def face(style):
    """A face of the family. The bold one adds a third of a pixel to each stroke, which a face
    drawn without antialiasing leaves out, so that its strokes stay whole pixels."""
    f = FACES[style]
    widen = round(PIXEL / 3) if f["bold"] else 0
    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder([".notdef"] + [name for name, _, _ in MARKS.values()])
    fb.setupCharacterMap({code: name for code, (name, _, _) in MARKS.items()})
    glyphs = {".notdef": empty_box()}
    metrics = {".notdef": (940, 137)}
    for name, advance, rows in MARKS.values():
        glyphs[name] = glyph(rows, widen)
        metrics[name] = (advance, unit(min(r.index("#") for r in rows if "#" in r)))
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=BODY["ascent"], descent=BODY["descent"], lineGap=0)
    fb.setupNameTable({"familyName": FAMILY, "styleName": style})
    fb.setupOS2(version=2, usWeightClass=f["weight"], fsSelection=0x20 if f["bold"] else 0x40,
                sTypoAscender=BODY["typo_ascent"], sTypoDescender=BODY["typo_descent"],
                sTypoLineGap=0, usWinAscent=BODY["ascent"], usWinDescent=-BODY["descent"],
                xAvgCharWidth=BODY["avg_width"], sxHeight=BODY["x_height"],
                sCapHeight=BODY["cap_height"], yStrikeoutPosition=BODY["strikeout"],
                yStrikeoutSize=BODY["strikeout_size"])
    fb.setupPost(underlinePosition=BODY["underline"], underlineThickness=BODY["underline_size"])
    fb.setupHead(unitsPerEm=EM, flags=BODY["head_flags"], macStyle=1 if f["bold"] else 0,
                created=MADE, modified=MADE)
    first = io.BytesIO()
    fb.font.save(first)
    # Saved again with the body font's widest advance and bearings, which a save would take
    # from these few glyphs.
    font = TTFont(io.BytesIO(first.getvalue()), recalcBBoxes=False, recalcTimestamp=False)
    hhea = font["hhea"]
    hhea.advanceWidthMax = BODY["max_advance"]
    hhea.minLeftSideBearing = f["min_left"]
    hhea.minRightSideBearing = BODY["min_right"]
    hhea.xMaxExtent = f["max_extent"]
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main():
    with open(sys.argv[1], "w") as inc:
        inc.write("// Made by unit_marks.py.\n")
        inc.write(f'inline constexpr char unit_marks_family[] = "{FAMILY}";\n')
        for style in FACES:
            data = face(style)
            inc.write(f"inline constexpr unsigned char unit_marks_{style.lower()}[] = {{\n")
            for at in range(0, len(data), 16):
                inc.write("  " + ", ".join(str(b) for b in data[at:at + 16]) + ",\n")
            inc.write("};\n")


if __name__ == "__main__":
    main()
