#!/usr/bin/python3
"""Builds one language's word lists: chapter levels, daily levels and the extra-word dictionary.

    build_language.py XX [--check TOOL] [--jobs N]

XX is a language id with a module langs/xx.py. Writes assets/Chapters/CHAPTERS_XX.txt,
assets/Events/DailyChallenge/xx.txt and assets/ExtraWords/XX.txt (UTF-8, no final line feed).
With --check, every line goes through the board generator and the replacements are kept in
checked/xx.tsv, so a later run without the tool reproduces the same files.
"""
import argparse
import collections
import importlib
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import levels  # noqa: E402
from levels import ASSETS, key_of, line_problems, repeat_stats, write_text  # noqa: E402

CHECKED_DIR = os.path.join(HERE, "checked")


def settings_for(lex):
    kw = dict(min_len=lex.min_len, max_len=lex.max_len, wheel_min_count=1, rest="fill")
    if any(not c.isascii() for c in lex.alphabet):
        kw["accent_within"] = 3
    kw.update(lex.settings)
    return levels.Settings(**kw)


def output_paths(code):
    return (os.path.join(ASSETS, "Chapters", f"CHAPTERS_{code.upper()}.txt"),
            os.path.join(ASSETS, "Events", "DailyChallenge", f"{code.lower()}.txt"),
            os.path.join(ASSETS, "ExtraWords", f"{code.upper()}.txt"))


def stoplisted(lex, words):
    """Board words that are offensive or on the language's stoplist."""
    return sorted(w for w in words if w in lex.offensive)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("code")
    ap.add_argument("--check", metavar="TOOL", help="glyphor-tools binary to check boards with")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="tool processes for the check")
    args = ap.parse_args()
    code = args.code.lower()
    started = time.time()

    lex = importlib.import_module(f"langs.{code}").lexicon()
    cfg = settings_for(lex)
    checked = os.path.join(CHECKED_DIR, f"{code}.tsv")
    if args.check:
        tool = os.path.abspath(args.check)
        files, distinct, fixes = levels.check_and_fix(tool, lex, rounds=cfg.check_rounds, cfg=cfg, jobs=args.jobs,
                                                      log_prefix=f"{code}: ")
        levels.save_checked(checked, fixes)
    else:
        fixes = levels.load_checked(checked)
        files, distinct = levels.build(lex, fixes, cfg)
    chapter, daily = files["chapter"][0], files["daily"][0]

    for kind, lines in (("chapter", chapter), ("daily", daily)):
        for n, words in enumerate(lines, start=1):
            p = line_problems(n, words, lex)
            if p:
                sys.exit(f"{code}: {kind} line {n} ({','.join(words)}): {'; '.join(p)}")
    if len(chapter) != cfg.world_levels or len(daily) < cfg.daily_levels:
        sys.exit(f"{code}: {len(chapter)} chapter lines and {len(daily)} daily lines")

    board_words = {w for lines in (chapter, daily) for words in lines for w in words}
    bad = stoplisted(lex, board_words)
    if bad:
        sys.exit(f"{code}: offensive or stoplisted board words: {' '.join(bad)}")
    valid = set(lex.valid)
    if lex.extra_for_wheels:
        wheels = sorted({key_of(words[0]) for lines in (chapter, daily) for words in lines})
        valid |= {w for w in lex.extra_for_wheels(wheels) if lex.min_len <= len(w) <= lex.max_len}
    extra = sorted((valid - lex.offensive) | board_words)

    chapter_path, daily_path, extra_path = output_paths(code)
    write_text(chapter_path, [",".join(w) for w in chapter], "utf-8")
    write_text(daily_path, [",".join(w) for w in daily], "utf-8")
    write_text(extra_path, extra, "utf-8")

    lines, wheels, dw, dl = repeat_stats(chapter)
    top = sum(1 for w in board_words if w in lex.freq)
    print(f"{code}: chapter lines: {len(chapter)}; wheels used once first: {distinct}")
    print(f"{code}: distinct lines: {lines}; distinct wheels: {wheels}; least distance between two lines "
          f"of one wheel: {dw}; between equal lines: {dl}")
    by_len = collections.Counter(len(w[0]) for w in chapter)
    print(f"{code}: wheel sizes: {dict(sorted(by_len.items()))}")
    dlines, dwheels, _, _ = repeat_stats(daily)
    shared = {key_of(w[0]) for w in daily} & {key_of(w[0]) for w in chapter}
    print(f"{code}: daily lines: {len(daily)}; distinct: {dlines}; wheels shared with chapters: {len(shared)}")
    print(f"{code}: extra words: {len(extra)}; board words: {len(board_words)} ({top} in the frequency list); "
          f"board vocabulary: {len(lex.board)}; lines replaced by the check: {len(fixes['chapter'])} chapter, "
          f"{len(fixes['daily'])} daily")
    for k, v in sorted(lex.notes.items()):
        print(f"{code}: {k}: {v}")
    print(f"{code}: done in {time.time() - started:.1f} s")


if __name__ == "__main__":
    main()
