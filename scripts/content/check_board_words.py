#!/usr/bin/python3
"""Checks that no board word of a generated language is offensive or on its stoplist, and that no
line holds two words with the same capitals (the game keys a found board word by them).

    check_board_words.py [CODES...]   (default: every language with a module in langs/)

Board words are every word of the chapter and daily files. Stops are the naughty-words list of
the language (where it has one), scripts/content/stoplists/<code>.txt and the module's own
UNSUITABLE words, all folded as the language folds its words. Exits 1 naming each such word, 2 when
a language's files are missing.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from langs import base  # noqa: E402
from build_language import output_paths  # noqa: E402


def languages():
    return sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "langs"))
                  if f.endswith(".py") and f not in ("base.py", "__init__.py"))


def stops(code):
    mod = importlib.import_module(f"langs.{code}")
    fold = getattr(mod, "FOLD", None)
    if fold is None:
        return mod.lexicon().offensive
    words = base.stoplist(code, fold) | {fold(w) for w in getattr(mod, "UNSUITABLE", ())}
    if getattr(mod, "ISO", None):
        words |= base.naughty(mod.ISO, fold)
    return words - {""}


def main():
    codes = sys.argv[1:] or languages()
    bad, missing = 0, 0
    for code in codes:
        chapter, daily, _ = output_paths(code)
        if not (os.path.exists(chapter) and os.path.exists(daily)):
            print(f"{code}: no generated word lists (run scripts/content/build_languages.sh {code})")
            missing += 1
            continue
        words = set()
        twins = []
        for path in (chapter, daily):
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f.read().split("\n"), start=1):
                    line_words = [w.strip().lower() for w in line.split(",") if w.strip()]
                    words.update(line_words)
                    if len({w.upper() for w in line_words}) != len(line_words):
                        twins.append(f"{os.path.basename(path)}:{n}")
        if twins:
            print(f"{code}: lines with two words of the same capitals: {' '.join(twins[:10])}")
            bad += 1
        found = sorted(words & stops(code))
        if found:
            print(f"{code}: offensive or stoplisted board words: {' '.join(found)}")
            bad += 1
        else:
            print(f"{code}: {len(words)} board words, none offensive or stoplisted")
    if missing:
        sys.exit(2)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
