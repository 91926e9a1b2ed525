"""Language-independent level lines: wheels, their order, the board check and the writers.

A level line is a wheel word (the first and longest word, whose letters make the
wheel) followed by other words spelled from those letters. Lines get harder along
the file: longer wheels and more words. Every distinct wheel is used once first;
the rest of the world reuses long wheels with other words, spaced as far apart as
the pool allows.

A lexicon gives: freq (word -> commonness, a Counter: higher is more common),
board (words allowed on boards), min_len and max_len. Settings holds the numbers
that may differ between languages; its defaults are English's.
"""
import collections
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

WORLD_LEVELS = 23299      # levels of the world (108 countries, 538 landmarks)
DAILY_LEVELS = 440


class Settings:
    """Per-language numbers of the line building."""

    def __init__(self, **kw):
        self.min_len, self.max_len = 3, 7      # word lengths; max_len is also the largest wheel
        self.wheel_min_count = 15              # commonness a wheel word needs: the player must find it
        self.min_words = {3: 3, 4: 3, 5: 4, 6: 5, 7: 6}
        self.max_words = {3: 3, 4: 4, 5: 6, 6: 7, 7: 8}
        self.late_min_words, self.late_max_words = 7, 10
        self.rarity_spread = 1.6               # how far the rarest wheels of a length reach into the next
        self.world_levels = WORLD_LEVELS
        self.daily_levels = DAILY_LEVELS
        # "reuse": English's rest of the world (long wheels again, a repeat only when a wheel runs dry);
        # "fill": every other line a pool of long wheels can give first, then whole repeats of that pool
        self.rest = "reuse"
        self.daily_shares_wheels = False       # daily wheels may also appear in the chapters
        self.check_rounds = 10                 # board-check rounds before giving up
        self.daily_words = {5: 5, 6: 6}        # words of a daily line by wheel length
        self.accent_within = None              # level by which a wheel shows a letter beyond a-z
        for k, v in kw.items():
            if not hasattr(self, k):
                raise TypeError(f"unknown setting {k}")
            setattr(self, k, v)


ENGLISH = Settings()


def is_bonus(n):
    """Levels 6, 11, 16, ... show their first word apart from the board."""
    return n >= 2 and (n - 1) % 5 == 0


def key_of(word):
    return "".join(sorted(word))


def fits(sub, letters):
    """sub can be spelled from the multiset letters (a Counter)."""
    need = collections.Counter(sub)
    return all(letters[c] >= k for c, k in need.items())


class WordIndex:
    """Board words by letter multiset, most common first; a lexicon calls index_board() once."""

    def index_board(self):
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
            if bin(mask).count("1") < self.min_len:
                continue
            sub = "".join(key[i] for i in range(n) if mask >> i & 1)
            if sub in seen:
                continue
            seen.add(sub)
            found.update(self.by_key.get(sub, ()))
        return sorted(found, key=self.rank)


class Wheel:
    """One letter multiset with the words it can offer."""

    def __init__(self, lex, key, cfg=ENGLISH):
        self.key = key
        self.heads = [w for w in lex.by_key[key] if lex.freq[w] >= cfg.wheel_min_count]
        self.subs = lex.sub_words(key)
        self.uses = []          # word sets already used, to vary reuses
        self.lines = set()      # lines already made from this wheel
        self.first_pos = None
        head_count = lex.freq[self.heads[0]] if self.heads else 0
        tail = self.subs[: cfg.min_words.get(len(key), 3)]
        # commonness: the wheel word and the words a small level would show
        self.commonness = math.log(1 + head_count) + sum(math.log(1 + lex.freq[w]) for w in tail)

    def capacity(self):
        return len(self.subs)

    def line(self, lex, count, use_index=0):
        """A line of `count` words: a wheel word first, then others, never one this wheel gave before.

        Reuses pick another wheel word when the wheel has several, and prefer
        words that earlier lines of this wheel did not show. When every choice
        was given before, the last one is returned again.
        """
        return self.new_line(lex, count, use_index)[0]

    def new_line(self, lex, count, use_index=0):
        """(words, True) for a line this wheel never gave, else (a repeated line, False)."""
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
                        return words, True
        return words, False


def primary_order(wheels):
    """Wheels in difficulty order: by length, and within a length common first."""
    return sorted(wheels, key=lambda wh: (len(wh.key), -wh.commonness, wh.key))


def ramp(lo, hi, i, n):
    if n <= 1:
        return lo
    return lo + int((hi - lo + 1) * i / n) if i < n else hi


def make_wheels(lex, cfg):
    wheels = []
    for key in sorted(lex.by_key):
        wh = Wheel(lex, key, cfg)
        if wh.heads and wh.capacity() >= cfg.min_words[len(key)]:
            wheels.append(wh)
    return primary_order(wheels)


def daily_wheels(ordered, cfg):
    """The daily file's wheels, spread over the 5- and 6-letter range (half each, alternating)."""
    half = cfg.daily_levels // 2
    daily_pool = {5: [], 6: []}
    for L in (5, 6):
        group = [w for w in ordered if len(w.key) == L and w.capacity() >= cfg.max_words[L]]
        if not group:
            group = [w for w in ordered if len(w.key) == L] or [w for w in ordered if len(w.key) >= L]
        step = len(group) / half
        daily_pool[L] = [group[int(i * step)] for i in range(half)]
    return daily_pool


def build(lex, checked, cfg=ENGLISH):
    ordered = make_wheels(lex, cfg)

    daily_pool = daily_wheels(ordered, cfg)
    daily_keys = set() if cfg.daily_shares_wheels else {w.key for L in daily_pool for w in daily_pool[L]}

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
            scored.append((L + cfg.rarity_spread * i / len(group), wh.key, wh))
    scored.sort(key=lambda s: (s[0], s[1]))
    if cfg.accent_within and not any(not wh.key.isascii() for _, _, wh in scored[:cfg.accent_within]):
        # the language's own letters early on: the easiest wheel that has one moves up
        for j in range(cfg.accent_within, len(scored)):
            if not scored[j][2].key.isascii():
                scored.insert(cfg.accent_within - 1, scored.pop(j))
                break
    chapter = []
    for i, (_, _, wh) in enumerate(scored[:cfg.world_levels]):
        L = len(wh.key)
        # more words soon after the start, fewer new ones per level later
        lo, hi = cfg.min_words[3], cfg.max_words[cfg.max_len]
        target = lo + int((hi - lo + 1) * (i / len(scored)) ** 0.6)
        count = min(wh.capacity(), max(cfg.min_words[L], min(cfg.max_words[L], target)))
        chapter.append((wh, count))
    distinct = len(chapter)

    lines = [(wh, count, 0) for wh, count in chapter]
    if cfg.rest != "fill":
        # the rest of the world: long wheels again, with other words
        pool = [wh for wh, _ in chapter if len(wh.key) >= 6 and wh.capacity() > cfg.late_min_words + 1]
        rest = cfg.world_levels - len(chapter)
        for i in range(rest):
            wh = pool[i % len(pool)]
            count = min(wh.capacity(), ramp(cfg.late_min_words, cfg.late_max_words, i, rest))
            lines.append((wh, count, 1 + i // len(pool)))
    chapter_lines, chapter_made = realise(lex, lines, checked.get("chapter", {}))
    if cfg.rest == "fill":
        (more, more_made), _ = fill_rest(lex, chapter, checked.get("chapter", {}), cfg)
        chapter_lines += more
        chapter_made += more_made

    daily = []
    for i in range(cfg.daily_levels // 2):
        daily.append((daily_pool[5][i], cfg.daily_words[5], 0))
        daily.append((daily_pool[6][i], cfg.daily_words[6], 0))
    if cfg.daily_shares_wheels:
        # other lines than the chapters give: the daily wheels continue from what the chapters used
        daily_lines, daily_made = realise(lex, daily, checked.get("daily", {}), keep=True)
    else:
        daily_lines, daily_made = realise(lex, daily, checked.get("daily", {}))
    return {"chapter": (chapter_lines, chapter_made), "daily": (daily_lines, daily_made)}, distinct


def take_line(wh, words, fix, out, made):
    """Appends a wheel's line, or the board check's recorded replacement of it, to out (made keeps the line as made)."""
    line = ",".join(words)
    if fix and fix[0] == line:
        words = fix[1].split(",")
    wh.uses.append(set(words))
    wh.lines.update((line, ",".join(words)))
    out.append(words)
    made.append(line)


def realise(lex, plan, fixes, first=1, keep=False):
    """Turns (wheel, count, use) into word lists: (after recorded replacements, as made)."""
    out, made = [], []
    if not keep:
        for wh in {id(p[0]): p[0] for p in plan}.values():
            wh.uses = []
            wh.lines = set()
    for n, (wh, count, use) in enumerate(plan, start=first):
        take_line(wh, wh.line(lex, count, use), fixes.get(n), out, made)
    return out, made


def fill_rest(lex, chapter, fixes, cfg):
    """The levels after the first use of every wheel, for a language with too few wheels for the world.

    First every new line the long wheels still give (rounds over the pool, more
    words further on); when the pool runs dry, the lines of that part
    repeat whole, in the same order, so two equal lines stand a whole cycle apart.
    Returns ((lines, made), number of the first repeated level or None).
    """
    first = len(chapter) + 1
    rest = cfg.world_levels - len(chapter)
    pool = [wh for wh, _ in chapter if len(wh.key) >= 6 and wh.capacity() > cfg.late_min_words + 1]
    if len(pool) < 50:
        pool = [wh for wh, _ in chapter if len(wh.key) >= 5 and wh.capacity() >= cfg.max_words[5]]
    out, made = [], []
    n = first
    rounds = 0
    while pool and len(out) < rest:
        alive = []
        for wh in pool:
            if len(out) >= rest:
                break
            # more words along the rest of the world, as English's reuses
            count = min(wh.capacity(), ramp(cfg.late_min_words, cfg.late_max_words, len(out), rest))
            words, new = wh.new_line(lex, count, 1 + rounds)
            if not new:
                continue
            take_line(wh, words, fixes.get(n), out, made)
            alive.append(wh)
            n += 1
        pool = alive
        rounds += 1
    repeat_from = None
    fresh = len(out)
    if fresh and len(out) < rest:
        repeat_from = n
    for i in range(rest - len(out)):
        # the repeat keeps its line as it passed the check where it first stood; a fix at this
        # position replaces it like any other line
        words = out[i % fresh]
        line = ",".join(words)
        fix = fixes.get(n)
        if fix and fix[0] == line:
            words = fix[1].split(",")
        out.append(words)
        made.append(line)
        n += 1
    return (out, made), repeat_from


# --- checks ---------------------------------------------------------------------

def line_problems(n, words, lex=None):
    """Reasons a line cannot be a good level (empty when it is fine).

    Without a lexicon the letters must be plain a-z (English); with one, the
    lexicon's alphabet and word lengths apply.
    """
    problems = []
    min_len = lex.min_len if lex else 3
    if len(words) < 3:
        problems.append("fewer than 3 words")
    if len(set(words)) != len(words):
        problems.append("duplicate word")
    head = collections.Counter(words[0])
    for w in words:
        if lex is None:
            if not w.isascii() or not w.isalpha() or not w.islower():
                problems.append(f"bad characters in {w!r}")
        elif any(c not in lex.alphabet for c in w):
            problems.append(f"bad characters in {w!r}")
        if len(w) < min_len:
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


def _run_chunk(tool, path, first, last):
    return subprocess.run([tool, "levels", path, str(first), str(last)], check=True,
                          capture_output=True, text=True, encoding="utf-8").stdout


def run_tool(tool, lines, jobs=1):
    """Runs the board generator over the lines: {n: (id, board words)}.

    With jobs > 1 the lines go through that many tool processes at once, each
    on its own range of level numbers (a level's board depends on its number).
    """
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8") as f:
        f.write("\n".join(",".join(w) for w in lines))
        path = f.name
    try:
        if jobs <= 1 or len(lines) < 2 * jobs:
            outs = [subprocess.run([tool, "levels", path], check=True, capture_output=True,
                                   text=True, encoding="utf-8").stdout]
        else:
            import concurrent.futures
            size = -(-len(lines) // jobs)
            ranges = [(a, min(a + size - 1, len(lines))) for a in range(1, len(lines) + 1, size)]
            with concurrent.futures.ThreadPoolExecutor(jobs) as ex:
                outs = list(ex.map(lambda r: _run_chunk(tool, path, r[0], r[1]), ranges))
    finally:
        os.unlink(path)
    result = {}
    for out in outs:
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


def check_and_fix(tool, lex, rounds=10, cfg=ENGLISH, jobs=1, log_prefix=""):
    """Builds the files, replacing lines that fail in the generator, until all pass.

    Every round rebuilds from the start, since a replaced line changes what
    later lines of its wheel avoid. Returns the build and the replacements.
    """
    fixes = {"chapter": {}, "daily": {}}
    attempts = collections.Counter()
    for r in range(rounds):
        files, distinct = build(lex, fixes, cfg)
        failed = 0
        for kind, (lines, made) in files.items():
            result = run_tool(tool, lines, jobs)
            # a replacement never repeats a line the file already has
            taken = {",".join(words) for words in lines}
            for n, words in enumerate(lines, start=1):
                level_id, board = result.get(n, ("", []))
                if level_id and board == words:
                    continue
                failed += 1
                a = attempts[kind, n]
                attempts[kind, n] += 1
                shortened_ok = (level_id and len(board) >= 3 and board[0] == words[0]
                                and not line_problems(n, board, None if lex_is_english(lex) else lex))
                if shortened_ok and a >= SWAP_ROUNDS and ",".join(board) not in taken:
                    # the generator's own shortened list reproduces its board at once
                    new = board
                else:
                    new = alternative(lex, made[n - 1].split(","), a)
                    for later in range(a + 1, a + 1 + 4 * len(words)):
                        if ",".join(new) not in taken:
                            break
                        new = alternative(lex, made[n - 1].split(","), later)
                taken.add(",".join(new))
                fixes[kind][n] = (made[n - 1], ",".join(new))
        print(f"  {log_prefix}board check round {r + 1}: {failed} lines failed or lost words", file=sys.stderr)
        if not failed:
            break
    else:
        print(f"  {log_prefix}lines still failing after {rounds} rounds", file=sys.stderr)
    # keep only the replacements the final build used
    for kind, (_, made) in files.items():
        fixes[kind] = {n: f for n, f in fixes[kind].items() if made[n - 1] == f[0]}
    return files, distinct, fixes


def lex_is_english(lex):
    return not hasattr(lex, "alphabet")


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


def load_checked(path):
    fixes = {"chapter": {}, "daily": {}}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for row in f:
                parts = row.rstrip("\n").split("\t")
                if len(parts) == 4 and parts[1].isdigit():
                    fixes.setdefault(parts[0], {})[int(parts[1])] = (parts[2], parts[3])
    return fixes


def save_checked(path, fixes):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("# kind\tlevel\tgenerated line\treplacement after the board check\n")
        for kind in ("chapter", "daily"):
            for n in sorted(fixes.get(kind, {})):
                orig, repl = fixes[kind][n]
                f.write(f"{kind}\t{n}\t{orig}\t{repl}\n")


def write_text(path, lines, encoding="ascii"):
    """Lines joined by line feeds, none after the last: a final one would add an empty level."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding=encoding, newline="") as f:
        f.write("\n".join(lines))
