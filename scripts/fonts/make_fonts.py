#!/usr/bin/python3
"""Makes the game's fonts under assets/Fonts from Debian's Noto fonts, reproducibly.

    /usr/bin/python3 scripts/fonts/make_fonts.py [--check]

Writes the face list and subsets of Noto Sans (Latin, Greek, Cyrillic), of Noto Sans CJK JP (kana, Japanese
punctuation and the ideographs of the committed texts), of the Noto symbol fonts (the signs the
screens draw) and the licence file. With --check nothing is written: the run fails when a
committed file differs from what it would write.

Packages: scripts/fonts/install.sh.
"""

import argparse
import io
import os
import re
import sys

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Fonts")
NOTO = "/usr/share/fonts/truetype/noto"
CJK = "/usr/share/fonts/opentype/noto"
CJK_COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"

# Texts whose ideographs the kana subset must hold: the interface terms (every column, so a
# term written in kanji in any language is covered) and the language popup's native names.
CJK_TEXTS = ["assets/Localization/terms.csv", "game/menus/LanguagePopup.cpp"]

# The signs the screens draw as text (back arrow, retry, play, hint, cloud, star, menu,
# settings, edit, ticks, close, sparkles).
UI_SYMBOLS = "←↻▶◎☁★☰⚙✎✓✔✕✦✸"


def ranges(*spans):
    out = set()
    for span in spans:
        if isinstance(span, int):
            out.add(span)
        else:
            out.update(range(span[0], span[1] + 1))
    return out


# Basic Latin, Latin-1, Latin Extended-A and -B (Romanian ș ț, Azerbaijani ə), spacing modifier
# letters and combining marks (ʼ, accents typed alone), Greek, Cyrillic (Kazakh, Ukrainian,
# Bulgarian letters included), capital sharp s, punctuation, currency signs, №, ™ and the
# replacement character drawn for broken text.
SANS_UNICODES = ranges(
    (0x0020, 0x007E), (0x00A0, 0x00FF), (0x0100, 0x017F), (0x0180, 0x024F), 0x0259,
    (0x02B9, 0x02DD), (0x0300, 0x036F), (0x0370, 0x03FF), (0x0400, 0x04FF), 0x1E9E,
    (0x2000, 0x206F), (0x20A0, 0x20CF), 0x2116, 0x2122, 0x25CC, 0xFFFD)

# Hiragana, katakana and their phonetic extensions, the CJK symbols and punctuation (、。「」々),
# and the fullwidth forms Japanese text writes its ! ? ( ) : with.
KANA_UNICODES = ranges((0x3000, 0x303F), (0x3041, 0x309F), (0x30A0, 0x30FF), (0x31F0, 0x31FF),
                       (0xFF01, 0xFF60))

# The order the text renderer tries the faces in for each character: the first is the main face.
FACE_LIST = """# Text faces in the order they are tried for each character; the first is the main face.
# A line: the regular file, then its bold file where one ships (else bold is emboldened).
# Made by scripts/fonts/make_fonts.py.
NotoSans-Regular.ttf NotoSans-Bold.ttf
NotoSansCJKjp-Kana-Regular.otf NotoSansCJKjp-Kana-Bold.otf
NotoSansSymbols-UI.ttf
"""

IDEOGRAPHS = re.compile("[\u3400-\u4DBF\u4E00-\u9FFF\uF900-\uFAFF]")


def committed_ideographs():
    found = set()
    for rel in CJK_TEXTS:
        path = os.path.join(ROOT, rel)
        if not os.path.exists(path):
            sys.exit("make_fonts: missing " + rel)
        with open(path, encoding="utf-8") as f:
            found.update(ord(c) for c in IDEOGRAPHS.findall(f.read()))
    return found


def options(hinting):
    o = subset.Options()
    # The game draws glyph by glyph without shaping, so layout tables would only add weight.
    o.layout_features = []
    o.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "DSIG", "vhea", "vmtx", "VORG"]
    o.hinting = hinting
    o.desubroutinize = False
    o.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]
    o.name_languages = [0x409]
    o.notdef_outline = True
    o.glyph_names = False
    return o


def subset_font(path, unicodes, hinting, font_number=0):
    # The source's timestamps are kept, so every run writes the same bytes.
    font = TTFont(path, fontNumber=font_number, recalcTimestamp=False, lazy=False)
    s = subset.Subsetter(options(hinting))
    s.populate(unicodes=sorted(unicodes))
    s.subset(font)
    return font


def to_bytes(font):
    buf = io.BytesIO()
    font.save(buf)
    return buf.getvalue()


def covered(font):
    return set(font.getBestCmap())


def make_symbols():
    # Each sign is taken from the first Noto symbol font that has it; the pieces merge into one file.
    want = [ord(c) for c in UI_SYMBOLS]
    pieces, notices, left = [], [], list(want)
    for name in ["NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf", "NotoSansMath-Regular.ttf"]:
        src = os.path.join(NOTO, name)
        have = covered(TTFont(src, lazy=True))
        take = [u for u in left if u in have]
        if not take:
            continue
        left = [u for u in left if u not in have]
        piece = subset_font(src, take, hinting=False)
        pieces.append(io.BytesIO(to_bytes(piece)))
        notices.append(piece["name"].getDebugName(0))
    if left:
        sys.exit("make_fonts: no Noto symbol font has " + " ".join("U+%04X" % u for u in left))
    merged = Merger().merge(pieces)
    names = merged["name"]
    for rec in list(names.names):
        if rec.nameID in (1, 4, 6, 16, 17):
            names.removeNames(nameID=rec.nameID)
    names.setName("Noto Sans Symbols Glyphor", 1, 3, 1, 0x409)
    names.setName("Noto Sans Symbols Glyphor Regular", 4, 3, 1, 0x409)
    names.setName("NotoSansSymbolsGlyphor-Regular", 6, 3, 1, 0x409)
    # A fresh font stamps the time on saving; the first source's date keeps the file reproducible.
    merged.recalcTimestamp = False
    merged["head"].created = merged["head"].modified = TTFont(
        os.path.join(NOTO, "NotoSansSymbols2-Regular.ttf"), lazy=True)["head"].modified
    return merged, notices


def licence_text(fonts):
    with open(CJK_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    start = text.rindex("\nLicense: SIL-1.1\n ") + 1
    block = []
    for line in text[start:].splitlines()[1:]:
        if not line.startswith(" "):
            break
        line = line[1:]
        block.append("" if line == "." else line)
    head = ["The fonts in this folder are subsets of the Noto fonts, made by scripts/fonts/make_fonts.py.", ""]
    for file_name, font, notices in fonts:
        head.append("%s: %s, %s" % (file_name, font["name"].getDebugName(1), font["name"].getDebugName(5)))
        head += ["  " + n for n in notices]
        head.append("  " + font["name"].getDebugName(7))
    head += ["", "They are licensed under the SIL Open Font License, Version 1.1:", ""]
    return ("\n".join(head + block).rstrip() + "\n").encode("utf-8")


def build():
    ideographs = committed_ideographs()
    kana = KANA_UNICODES | ideographs
    fonts = [
        (name, font, [font["name"].getDebugName(0)]) for name, font in [
            ("NotoSans-Regular.ttf", subset_font(os.path.join(NOTO, "NotoSans-Regular.ttf"), SANS_UNICODES, False)),
            ("NotoSans-Bold.ttf", subset_font(os.path.join(NOTO, "NotoSans-Bold.ttf"), SANS_UNICODES, False)),
            # CFF outlines keep their hints: FreeType's CFF engine uses them at light hinting.
            ("NotoSansCJKjp-Kana-Regular.otf", subset_font(os.path.join(CJK, "NotoSansCJK-Regular.ttc"), kana, True)),
            ("NotoSansCJKjp-Kana-Bold.otf", subset_font(os.path.join(CJK, "NotoSansCJK-Bold.ttc"), kana, True)),
        ]
    ]
    symbols, notices = make_symbols()
    fonts.append(("NotoSansSymbols-UI.ttf", symbols, notices))
    missing = sorted(u for u in ideographs if u not in covered(fonts[2][1]))
    if missing:
        sys.exit("make_fonts: Noto Sans CJK JP lacks " + " ".join("U+%04X" % u for u in missing))
    files = {name: to_bytes(font) for name, font, _ in fonts}
    files["OFL.txt"] = licence_text(fonts)
    files["faces.txt"] = FACE_LIST.encode("utf-8")
    return files, len(ideographs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    args = parser.parse_args()
    files, ideographs = build()
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name in sorted(files):
        path = os.path.join(OUT, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == files[name]:
            status = "same"
        elif args.check:
            status = "DIFFERS"
            stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(files[name])
            status = "written"
        print("%-32s %8d bytes  %s" % (name, len(files[name]), status))
    print("ideographs from the committed texts: %d" % ideographs)
    if stale:
        sys.exit("make_fonts: out of date: %s (run scripts/fonts/make_fonts.py)" % ", ".join(stale))


if __name__ == "__main__":
    main()
