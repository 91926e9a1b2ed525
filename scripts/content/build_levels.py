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
import json
import math
import os
import subprocess
import sys
import tempfile

import lexicon

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
CHECKED = os.path.join(HERE, "checked_en.tsv")

WORLD_LEVELS = 23299      # levels of the world (108 countries, 538 landmarks)
DAILY_LEVELS = 440
MIN_LEN, MAX_LEN = 3, 7   # word lengths; MAX_LEN is also the largest wheel
VALID_SIZE = 60           # scowl size for accepting a word at all
BOARD_SIZE = 35           # scowl size for a word to appear on a board
BOARD_MIN_COUNT = 8       # spoken-frequency count for a board word
WHEEL_MIN_COUNT = 15      # and for a wheel word, which the player must find
MIN_WORDS = {3: 3, 4: 3, 5: 4, 6: 5, 7: 6}
MAX_WORDS = {3: 3, 4: 4, 5: 6, 6: 7, 7: 8}
LATE_MIN_WORDS, LATE_MAX_WORDS = 7, 10
RARITY_SPREAD = 1.6       # how far the rarest wheels of a length reach into the next length
# Valid, common in speech, but read as fragments or abbreviations on a board;
# they still count as extra words.
ODD_SHORT = set("""
cox chi dos fro gob hes ifs ins mas mew non ova pap pas qua sic sop sup ugh ups wiz
""".split())


def is_bonus(n):
    """Levels 6, 11, 16, ... show their first word apart from the board."""
    return n >= 2 and (n - 1) % 5 == 0


def key_of(word):
    return "".join(sorted(word))


def fits(sub, letters):
    """sub can be spelled from the multiset letters (a Counter)."""
    need = collections.Counter(sub)
    return all(letters[c] >= k for c, k in need.items())


class Lexicon:
    def __init__(self):
        valid = {w for w in lexicon.scowl_words(VALID_SIZE) if MIN_LEN <= len(w) <= MAX_LEN}
        common = lexicon.scowl_words(BOARD_SIZE)
        self.freq = lexicon.spoken_frequency_adjusted()
        stop = lexicon.board_stoplist()
        self.offensive = lexicon.offensive_words()
        self.valid = valid
        self.board = {w for w in valid if w in common and self.freq[w] >= BOARD_MIN_COUNT
                      and w not in ODD_SHORT and not lexicon.is_offensive(w, stop)}
        self.by_key = collections.defaultdict(list)
        for w in self.board:
            self.by_key[key_of(w)].append(w)
        for ws in self.by_key.values():
            ws.sort(key=self.rank)

    def rank(self, w):
        """Sort key: more common first, then alphabetical for a stable order."""
        return (-self.freq[w], w)

    def sub_words(self, key):
        """Board words spelled from the key's letters, most common first."""
        found = set()
        n = len(key)
        seen = set()
        # every sub-multiset of the key, as a sorted string, looked up by key
        for mask in range(1, 1 << n):
            if bin(mask).count("1") < MIN_LEN:
                continue
            sub = "".join(key[i] for i in range(n) if mask >> i & 1)
            if sub in seen:
                continue
            seen.add(sub)
            found.update(self.by_key.get(sub, ()))
        return sorted(found, key=self.rank)


class Wheel:
    """One letter multiset with the words it can offer."""

    def __init__(self, lex, key):
        self.key = key
        self.heads = [w for w in lex.by_key[key] if lex.freq[w] >= WHEEL_MIN_COUNT]
        self.subs = lex.sub_words(key)
        self.uses = []          # word sets already used, to vary reuses
        self.lines = set()      # lines already made from this wheel
        self.first_pos = None
        head_count = lex.freq[self.heads[0]] if self.heads else 0
        tail = self.subs[: MIN_WORDS.get(len(key), 3)]
        # commonness: the wheel word and the words a small level would show
        self.commonness = math.log(1 + head_count) + sum(math.log(1 + lex.freq[w]) for w in tail)

    def capacity(self):
        return len(self.subs)

    def line(self, lex, count, use_index=0):
        """A line of `count` words: a wheel word first, then others, never one this wheel gave before.

        Reuses pick another wheel word when the wheel has several, and prefer
        words that earlier lines of this wheel did not show.
        """
        used_before = set().union(*self.uses) if self.uses else set()
        for k in range(count, 2, -1):
            for h in range(len(self.heads)):
                head = self.heads[(use_index + h) % len(self.heads)]
                others = [w for w in self.subs if w != head]
                # half the words new to this wheel, the rest its most common ones
                want = k - 1
                fresh = [w for w in others if w not in used_before][: (want + 1) // 2 if self.uses else want]
                pick = fresh + [w for w in others if w not in fresh][: want - len(fresh)]
                spare = [w for w in others if w not in pick]
                # variants: swap one picked word, from the least common up, for a spare one
                variants = [pick] + [pick[:i] + pick[i + 1:] + [s] for i in range(len(pick) - 1, -1, -1)
                                     for s in spare]
                for v in variants:
                    words = [head] + sorted(v, key=lambda w: (-len(w), lex.rank(w)))
                    if ",".join(words) not in self.lines:
                        return words
        return words


def primary_order(wheels):
    """Wheels in difficulty order: by length, and within a length common first."""
    return sorted(wheels, key=lambda wh: (len(wh.key), -wh.commonness, wh.key))


def ramp(lo, hi, i, n):
    if n <= 1:
        return lo
    return lo + int((hi - lo + 1) * i / n) if i < n else hi


def build(lex, checked):
    wheels = []
    for key in lex.by_key:
        wh = Wheel(lex, key)
        if wh.heads and wh.capacity() >= MIN_WORDS[len(key)]:
            wheels.append(wh)
    ordered = primary_order(wheels)

    # the daily file gets wheels of its own, spread over the 5- and 6-letter range
    daily_pool = {5: [], 6: []}
    for L in (5, 6):
        group = [w for w in ordered if len(w.key) == L and w.capacity() >= MAX_WORDS[L]]
        step = len(group) / (DAILY_LEVELS / 2)
        daily_pool[L] = [group[int(i * step)] for i in range(DAILY_LEVELS // 2)]
    daily_keys = {w.key for L in daily_pool for w in daily_pool[L]}

    # A wheel of rare words is harder than a longer wheel of common ones, so the
    # lengths overlap: a wheel's difficulty is its length plus its rarity
    # within that length.
    groups = collections.OrderedDict()
    for wh in ordered:
        if wh.key not in daily_keys:
            groups.setdefault(len(wh.key), []).append(wh)
    scored = []
    for L, group in groups.items():
        for i, wh in enumerate(group):
            scored.append((L + RARITY_SPREAD * i / len(group), wh.key, wh))
    scored.sort(key=lambda s: (s[0], s[1]))
    chapter = []
    for i, (_, _, wh) in enumerate(scored[:WORLD_LEVELS]):
        L = len(wh.key)
        # more words soon after the start, fewer new ones per level later
        lo, hi = MIN_WORDS[3], MAX_WORDS[MAX_LEN]
        target = lo + int((hi - lo + 1) * (i / len(scored)) ** 0.6)
        count = min(wh.capacity(), max(MIN_WORDS[L], min(MAX_WORDS[L], target)))
        chapter.append((wh, count))
    distinct = len(chapter)

    # the rest of the world: long wheels again, with other words
    pool = [wh for wh, _ in chapter if len(wh.key) >= 6 and wh.capacity() > LATE_MIN_WORDS + 1]
    rest = WORLD_LEVELS - len(chapter)
    lines = []
    for pos, (wh, count) in enumerate(chapter):
        lines.append((wh, count, 0))
    for i in range(rest):
        wh = pool[i % len(pool)]
        count = min(wh.capacity(), ramp(LATE_MIN_WORDS, LATE_MAX_WORDS, i, rest))
        lines.append((wh, count, 1 + i // len(pool)))

    chapter_lines, chapter_made = realise(lex, lines, checked.get("chapter", {}))
    daily = []
    for i in range(DAILY_LEVELS // 2):
        daily.append((daily_pool[5][i], 5, 0))
        daily.append((daily_pool[6][i], 6, 0))
    daily_lines, daily_made = realise(lex, daily, checked.get("daily", {}))
    return {"chapter": (chapter_lines, chapter_made), "daily": (daily_lines, daily_made)}, distinct


def realise(lex, plan, fixes):
    """Turns (wheel, count, use) into word lists: (after recorded replacements, as made)."""
    out, made = [], []
    for wh in {id(p[0]): p[0] for p in plan}.values():
        wh.uses = []
        wh.lines = set()
    for n, (wh, count, use) in enumerate(plan, start=1):
        words = wh.line(lex, count, use)
        line = ",".join(words)
        fix = fixes.get(n)
        if fix and fix[0] == line:
            words = fix[1].split(",")
        wh.uses.append(set(words))
        wh.lines.update((line, ",".join(words)))
        out.append(words)
        made.append(line)
    return out, made


# --- checks ---------------------------------------------------------------------

def line_problems(n, words):
    """Reasons a line cannot be a good level (empty when it is fine)."""
    problems = []
    if len(words) < 3:
        problems.append("fewer than 3 words")
    if len(set(words)) != len(words):
        problems.append("duplicate word")
    head = collections.Counter(words[0])
    for w in words:
        if not w.isascii() or not w.isalpha() or not w.islower():
            problems.append(f"bad characters in {w!r}")
        if len(w) < MIN_LEN:
            problems.append(f"short word {w!r}")
        if len(w) > len(words[0]) or not fits(w, head):
            problems.append(f"{w!r} not spelled from {words[0]!r}")
    if is_bonus(n) and len(words) < 3:
        problems.append("bonus line without a board")
    return problems


def repeat_stats(lines):
    """(distinct lines, distinct wheels, least distance between equal wheels, between equal lines)."""
    last_wheel, last_line = {}, {}
    dw = dl = None
    for n, words in enumerate(lines):
        k, t = key_of(words[0]), ",".join(words)
        if k in last_wheel:
            d = n - last_wheel[k]
            dw = d if dw is None else min(dw, d)
        if t in last_line:
            d = n - last_line[t]
            dl = d if dl is None else min(dl, d)
        last_wheel[k], last_line[t] = n, n
    return len(last_line), len(last_wheel), dw, dl


def run_tool(tool, lines):
    """Runs the board generator over the lines: {n: (id, board words)}."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(",".join(w) for w in lines))
        path = f.name
    try:
        out = subprocess.run([tool, "levels", path], check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(path)
    result = {}
    for row in out.splitlines():
        parts = row.split("\t", 2)
        if len(parts) < 2 or not parts[0].isdigit():
            continue
        n = int(parts[0])
        level_id = parts[1]
        board = []
        if level_id and len(parts) == 3:
            board = [w["word"] for w in json.loads(parts[2])["words"]]
        result[n] = (level_id, board)
    return result


SWAP_ROUNDS = 4  # rounds that try other words before settling for a shortened line


def check_and_fix(tool, lex, rounds=10):
    """Builds the files, replacing lines that fail in the generator, until all pass.

    Every round rebuilds from the start, since a replaced line changes what
    later lines of its wheel avoid. Returns the build and the replacements.
    """
    fixes = {"chapter": {}, "daily": {}}
    attempts = collections.Counter()
    for r in range(rounds):
        files, distinct = build(lex, fixes)
        failed = 0
        for kind, (lines, made) in files.items():
            result = run_tool(tool, lines)
            for n, words in enumerate(lines, start=1):
                level_id, board = result.get(n, ("", []))
                if level_id and board == words:
                    continue
                failed += 1
                a = attempts[kind, n]
                attempts[kind, n] += 1
                shortened_ok = level_id and len(board) >= 3 and board[0] == words[0] and not line_problems(n, board)
                if shortened_ok and a >= SWAP_ROUNDS:
                    # the generator's own shortened list reproduces its board at once
                    new = board
                else:
                    new = alternative(lex, made[n - 1].split(","), a)
                fixes[kind][n] = (made[n - 1], ",".join(new))
        print(f"  board check round {r + 1}: {failed} lines failed or lost words", file=sys.stderr)
        if not failed:
            break
    else:
        print(f"  lines still failing after {rounds} rounds", file=sys.stderr)
    # keep only the replacements the final build used
    for kind, (_, made) in files.items():
        fixes[kind] = {n: f for n, f in fixes[kind].items() if made[n - 1] == f[0]}
    return files, distinct, fixes


def alternative(lex, words, attempt):
    """Another line of the same wheel and size: attempt a swaps one word, from the last up, for a spare one.

    Spares come longest first, since longer words leave the generator more room
    to cross; a wheel with no spare left loses the word instead (keeping two
    besides the first).
    """
    head, others = words[0], words[1:]
    k = len(others)
    spare = sorted((w for w in lex.sub_words(key_of(head)) if w != head and w not in others),
                   key=lambda w: (-len(w), lex.rank(w)))
    slot, which = k - 1 - attempt % k, attempt // k
    rest = others[:slot] + others[slot + 1:]
    if which < len(spare):
        pick = rest + [spare[which]]
    elif k > 2:
        pick = rest
    else:
        pick = others
    return [head] + sorted(pick, key=lambda w: (-len(w), lex.rank(w)))


def load_checked():
    fixes = {"chapter": {}, "daily": {}}
    if os.path.exists(CHECKED):
        with open(CHECKED, encoding="utf-8") as f:
            for row in f:
                parts = row.rstrip("\n").split("\t")
                if len(parts) == 4 and parts[1].isdigit():
                    fixes.setdefault(parts[0], {})[int(parts[1])] = (parts[2], parts[3])
    return fixes


def save_checked(fixes):
    with open(CHECKED, "w", encoding="utf-8") as f:
        f.write("# kind\tlevel\tgenerated line\treplacement after the board check\n")
        for kind in ("chapter", "daily"):
            for n in sorted(fixes.get(kind, {})):
                orig, repl = fixes[kind][n]
                f.write(f"{kind}\t{n}\t{orig}\t{repl}\n")


def write_text(path, lines):
    """Lines joined by line feeds, none after the last: a final one would add an empty level."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", metavar="TOOL", help="glyphor-tools binary to check boards with")
    args = ap.parse_args()

    lex = Lexicon()
    if args.check:
        files, distinct, fixes = check_and_fix(args.check, lex)
        save_checked(fixes)
    else:
        fixes = load_checked()
        files, distinct = build(lex, fixes)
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
