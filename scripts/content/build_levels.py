#!/usr/bin/python3
"""Builds the English word lists: chapter levels, daily levels and the extra-word dictionary.

A level line is a wheel word (the first and longest word, whose letters make the
wheel) followed by other words spelled from those letters. Lines get harder along
the file: longer wheels and more words. Every distinct wheel is used once first;
the rest of the world reuses long wheels with other words, spaced as far apart as
the pool allows.

    build_levels.py [--check TOOL]

With --check, every line is run through the board generator ("TOOL levels FILE")
and a line that yields no board, or whose board had to drop words, is replaced;
the replacements are kept in checked_en.tsv so that a later run without the tool
reproduces the same files.
"""
import argparse
import collections
import os
import sys

import levels
import lexicon
from levels import ASSETS, key_of, line_problems, repeat_stats, write_text

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKED = os.path.join(HERE, "checked_en.tsv")

MIN_LEN, MAX_LEN = 3, 7   # word lengths; MAX_LEN is also the largest wheel
VALID_SIZE = 60           # scowl size for accepting a word at all
BOARD_SIZE = 35           # scowl size for a word to appear on a board
BOARD_MIN_COUNT = 8       # spoken-frequency count for a board word
# Valid, common in speech, but read as fragments or abbreviations on a board;
# they still count as extra words.
ODD_SHORT = set("""
cox chi dos fro gob hes ifs ins mas mew non ova pap pas qua sic sop sup ugh ups wiz
""".split())


class Lexicon(levels.WordIndex):
    min_len, max_len = MIN_LEN, MAX_LEN

    def __init__(self):
        valid = {w for w in lexicon.scowl_words(VALID_SIZE) if MIN_LEN <= len(w) <= MAX_LEN}
        common = lexicon.scowl_words(BOARD_SIZE)
        self.freq = lexicon.spoken_frequency_adjusted()
        stop = lexicon.board_stoplist()
        self.offensive = lexicon.offensive_words()
        self.valid = valid
        self.board = {w for w in valid if w in common and self.freq[w] >= BOARD_MIN_COUNT
                      and w not in ODD_SHORT and not lexicon.is_offensive(w, stop)}
        self.index_board()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", metavar="TOOL", help="glyphor-tools binary to check boards with")
    args = ap.parse_args()

    lex = Lexicon()
    if args.check:
        files, distinct, fixes = levels.check_and_fix(args.check, lex)
        levels.save_checked(CHECKED, fixes)
    else:
        fixes = levels.load_checked(CHECKED)
        files, distinct = levels.build(lex, fixes)
    chapter, daily = files["chapter"][0], files["daily"][0]

    for kind, lines in (("chapter", chapter), ("daily", daily)):
        for n, words in enumerate(lines, start=1):
            p = line_problems(n, words)
            if p:
                sys.exit(f"{kind} line {n} ({','.join(words)}): {'; '.join(p)}")

    board_words = {w for lines in (chapter, daily) for words in lines for w in words}
    # Clipped forms read as abbreviations, which the word lists leave out; none is a board word.
    clipped = {"spec"}
    assert not clipped & board_words
    # Offensive words pay no coins as extra words either; none is a board word.
    offensive = {w for w in lex.valid
                 if lexicon.is_offensive(w, lex.offensive) and w not in lexicon.INNOCENT_FORMS}
    assert not offensive & board_words
    extra = sorted((lex.valid - clipped - offensive) | board_words)

    write_text(os.path.join(ASSETS, "Chapters", "CHAPTERS_EN.txt"), [",".join(w) for w in chapter])
    write_text(os.path.join(ASSETS, "Events", "DailyChallenge", "en.txt"), [",".join(w) for w in daily])
    write_text(os.path.join(ASSETS, "ExtraWords", "EN.txt"), extra)

    lines, wheels, dw, dl = repeat_stats(chapter)
    print(f"chapter lines: {len(chapter)}; wheels used once first: {distinct}")
    print(f"distinct lines: {lines}; distinct wheels: {wheels}")
    print(f"least distance between two lines of one wheel: {dw}; between equal lines: {dl}")
    by_len = collections.Counter(len(w[0]) for w in chapter)
    print("wheel sizes:", dict(sorted(by_len.items())))
    dlines, dwheels, _, _ = repeat_stats(daily)
    shared = {key_of(w[0]) for w in daily} & {key_of(w[0]) for w in chapter}
    print(f"daily lines: {len(daily)}; distinct: {dlines}; wheels shared with chapters: {len(shared)}")
    print(f"extra words: {len(extra)}; board words: {len(board_words)}; lines replaced by the check: "
          f"{len(fixes['chapter'])} chapter, {len(fixes['daily'])} daily")


if __name__ == "__main__":
    main()
