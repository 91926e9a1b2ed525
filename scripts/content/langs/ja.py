"""Japanese: the kana readings of the Debian EDICT dictionary; its common entries, marked (P), are
the board words, ranked by the npm list "japanese" where one of its tokens is the entry's written
form or reading. Letters: hiragana (katakana readings converted), small kana written full size,
dakuten and handakuten kept; words of two kana count."""
import collections
import re

from langs import base

EDICT = "/usr/share/edict/edict"
SMALL = dict(zip("ぁぃぅぇぉっゃゅょゎゕゖ", "あいうえおつやゆよわかけ"))
# full-size hiragana あ..ん with their voiced and semi-voiced forms; the archaic ゐ ゑ stay out
ALPHABET = "".join(c for c in map(chr, range(0x3041, 0x3094)) if c not in SMALL and c not in "ゐゑ")
MIN_LEN, MAX_LEN = 2, 7

# Senses marked so are offensive (never shown nor paid) or unsuitable for a board (still extra words).
OFFENSIVE_TAGS = {"X", "vulg"}
UNSUITABLE_TAGS = {"derog"}
# an entry that is only an affix or a counter is no word of its own
AFFIX_TAGS = {"suf", "pref", "ctr", "n-suf", "n-pref"}

_LINE = re.compile(r"^(\S+) (?:\[([^\]]+)\] )?/(.*)/$")


def to_hiragana(text):
    return "".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c for c in text)


def fold(word):
    w = "".join(SMALL.get(c, c) for c in to_hiragana(word.strip()))
    return w if w and all(c in ALPHABET for c in w) else ""


class Entry:
    """One EDICT line: written form, reading, senses (each a set of tags and its gloss text)."""

    def __init__(self, head, kana, body):
        self.head, self.kana = head, kana or head
        self.common = body.endswith("/(P)") or body == "(P)"
        self.senses = []
        for gloss in body.split("/"):
            if gloss == "(P)" or not gloss:
                continue
            tags = set()
            rest = gloss
            while True:
                m = re.match(r"\s*\(([^)]*)\)\s*", rest)
                if not m:
                    break
                tags.update(m.group(1).split(","))
                rest = rest[m.end():]
            if self.senses and not re.match(r"\s*\(", gloss):
                # a further gloss of the same sense
                self.senses[-1][1].append(rest)
            else:
                self.senses.append((tags, [rest]))
        self.tags = set().union(*(t for t, _ in self.senses)) if self.senses else set()

    def every_sense(self, tags):
        return bool(self.senses) and all(t & tags for t, _ in self.senses)

    def is_name(self):
        """A foreign name: a katakana reading whose every gloss is capitalised (Denver)."""
        if not all(0x30A0 <= ord(c) <= 0x30FF for c in self.kana):
            return False
        glosses = [g.strip() for _, gs in self.senses for g in gs if g.strip()]
        return bool(glosses) and all(g[0].isupper() for g in glosses)


def read_edict():
    entries = []
    with open(EDICT, encoding="euc-jp", errors="replace") as f:
        next(f)  # the header line
        for line in f:
            m = _LINE.match(line.rstrip("\n"))
            if m:
                entries.append(Entry(*m.groups()))
    return entries


def npm_scores():
    """Token of the npm list -> descending rank (higher = more common)."""
    words = base.npm_list("japanese")
    scores = {}
    for i, w in enumerate(words):
        scores.setdefault(w, len(words) - i)
    return scores


def offensive_words(entries):
    """naughty-words' Japanese list and our stoplist, as kana: a kana entry folded, a written one by
    every EDICT reading of it."""
    readings = collections.defaultdict(set)
    for e in entries:
        readings[e.head].add(e.kana)
    raw = set(base.naughty("ja", lambda w: w.strip())) | set(base.stoplist("ja", lambda w: w.strip()))
    out = set()
    for w in sorted(raw):
        for form in sorted({w} | readings.get(w, set())):
            if fold(form):
                out.add(fold(form))
    return out


def lexicon():
    entries = read_edict()
    scores = npm_scores()
    offensive = offensive_words(entries)
    freq = collections.Counter()
    board, valid = set(), set()
    dropped = collections.Counter()
    matched = 0
    for e in entries:
        w = fold(e.kana)
        if not w or not MIN_LEN <= len(w) <= MAX_LEN:
            continue
        if e.is_name():
            dropped["names"] += e.common
            continue
        if e.tags & OFFENSIVE_TAGS:
            offensive.add(w)
            continue
        valid.add(w)
        if not e.common:
            continue
        score = max(scores.get(e.head, 0), scores.get(e.kana, 0))
        matched += score > 0
        freq[w] = max(freq[w], 1 + score)
        if e.every_sense({"abbr"}):
            dropped["abbreviations"] += 1
        elif e.every_sense(AFFIX_TAGS):
            dropped["affixes and counters"] += 1
        elif e.tags & UNSUITABLE_TAGS:
            dropped["derogatory"] += 1
        else:
            board.add(w)
    board -= offensive
    # Two-kana words are the hardest to cross on a grid: only those the npm list ranks go on boards,
    # and lines take longer words first and these as the last ones.
    for w in sorted(freq):
        if len(w) == 2:
            if freq[w] == 1:
                board.discard(w)
                dropped["two kana, not in the npm list"] += 1
            freq[w] = 1 + freq[w] // 16
    notes = {f"common entries dropped ({k})": v for k, v in sorted(dropped.items())}
    notes["common entries"] = sum(1 for e in entries if e.common)
    notes["common entries ranked by the npm list"] = matched
    notes["dictionary readings"] = len(valid)
    # more words than English on the short wheels: a bonus level's board is the rest of its line, and
    # two-kana words cross less often
    settings = dict(min_words={2: 3, 3: 3, 4: 4, 5: 5, 6: 5, 7: 6},
                    max_words={2: 2, 3: 3, 4: 4, 5: 6, 6: 7, 7: 7}, late_min_words=6, late_max_words=8,
                    check_rounds=20)
    lex = base.Lexicon("ja", fold, ALPHABET, freq, board, valid | board, offensive, MIN_LEN, MAX_LEN,
                       settings=settings, notes=notes)
    # A long wheel whose other words are all two kana gives boards that cannot cross (a bonus
    # level's board is the rest of its line): its word stays a board word but makes no wheel.
    poor = 0
    for key in sorted(lex.by_key):
        if len(key) >= 5 and not any(len(w) >= 3 for w in lex.sub_words(key) if key_of(w) != key):
            for w in lex.by_key[key]:
                lex.freq[w] = 0
                poor += 1
    lex.index_board()
    lex.notes["board words that make no wheel (five kana or more, their other words all two kana)"] = poor
    return lex


def key_of(word):
    return "".join(sorted(word))
