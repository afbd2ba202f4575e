#!/usr/bin/python3
"""Writes a horizontally condensed copy of an OpenType font.

Usage: condense_font.py <source .otf/.ttf> <output> <width factor>

Every glyph outline, advance width and side bearing is scaled in x by the factor, and so are
the kerning and mark positions, so that the letters keep their look and their spacing, only
narrower. Heights, line spacing and the em stay as they are.
"""
import sys

from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont


def scaled(value, factor):
    return int(round(value * factor))


def condense_cff(font, factor):
    top = font["CFF "].cff.topDictIndex[0]
    char_strings = top.CharStrings
    glyph_set = font.getGlyphSet()
    programs = {}
    for name in font.getGlyphOrder():
        advance = scaled(font["hmtx"][name][0], factor)
        pen = T2CharStringPen(advance, glyph_set)
        glyph_set[name].draw(TransformPen(pen, (factor, 0, 0, 1, 0, 0)))
        old = char_strings[name]
        programs[name] = pen.getCharString(private=old.private, globalSubrs=old.globalSubrs)
    # The pen writes each width in full and the outlines drawn out flat, so the widths are
    # no longer relative to a nominal one and the old subroutines are no longer called.
    privates = [fd.Private for fd in top.FDArray] if hasattr(top, "FDArray") else [top.Private]
    for private in privates:
        private.nominalWidthX = 0
        private.defaultWidthX = 0
        if hasattr(private, "Subrs"):
            del private.Subrs
        # Upright stems are thinner now; the hints should say so.
        if hasattr(private, "StdVW"):
            private.StdVW = scaled(private.StdVW, factor)
        if hasattr(private, "StemSnapV"):
            private.StemSnapV = [scaled(width, factor) for width in private.StemSnapV]
    for name, program in programs.items():
        char_strings[name] = program
    top.FontBBox = [scaled(top.FontBBox[0], factor), top.FontBBox[1],
                    scaled(top.FontBBox[2], factor), top.FontBBox[3]]


def condense_glyf(font, factor):
    glyf = font["glyf"]
    glyph_set = font.getGlyphSet()
    outlines = {}
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (factor, 0, 0, 1, 0, 0)))
        outlines[name] = pen.glyph()
    for name, glyph in outlines.items():
        glyf[name] = glyph
    # The hinting was made for the old outlines.
    for table in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]


def condense_positions(font, factor):
    """Scales the x of every kerning value and anchor in the positioning table."""
    if "GPOS" not in font:
        return
    seen = set()

    def walk(node):
        if id(node) in seen or node is None or isinstance(node, (int, float, str, bytes)):
            return
        seen.add(id(node))
        if isinstance(node, (list, tuple)):
            for item in node:
                walk(item)
            return
        if isinstance(node, dict):
            for item in node.values():
                walk(item)
            return
        if not hasattr(node, "__dict__"):
            return
        for field in ("XAdvance", "XPlacement", "XCoordinate"):
            if isinstance(getattr(node, field, None), int):
                setattr(node, field, scaled(getattr(node, field), factor))
        for item in list(vars(node).values()):
            walk(item)

    walk(font["GPOS"].table)


def main():
    source, output, factor = sys.argv[1], sys.argv[2], float(sys.argv[3])
    font = TTFont(source)
    hmtx = font["hmtx"]
    if "CFF " in font:
        condense_cff(font, factor)
    elif "glyf" in font:
        condense_glyf(font, factor)
    else:
        sys.exit(f"{source}: neither CFF nor glyf outlines")
    for name in font.getGlyphOrder():
        advance, bearing = hmtx[name]
        hmtx[name] = (scaled(advance, factor), scaled(bearing, factor))
    condense_positions(font, factor)
    head = font["head"]
    head.xMin, head.xMax = scaled(head.xMin, factor), scaled(head.xMax, factor)
    hhea = font["hhea"]
    hhea.advanceWidthMax = scaled(hhea.advanceWidthMax, factor)
    hhea.minLeftSideBearing = scaled(hhea.minLeftSideBearing, factor)
    hhea.minRightSideBearing = scaled(hhea.minRightSideBearing, factor)
    hhea.xMaxExtent = scaled(hhea.xMaxExtent, factor)
    os2 = font["OS/2"]
    os2.xAvgCharWidth = scaled(os2.xAvgCharWidth, factor)
    # The recalculated bounds come from the new outlines.
    font.save(output)


if __name__ == "__main__":
    main()
