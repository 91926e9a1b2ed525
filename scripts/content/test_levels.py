#!/usr/bin/python3
"""Unit tests of the language-independent line building (levels.py) on small made-up lexicons."""
import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels  # noqa: E402


class TinyLexicon(levels.WordIndex):
    min_len, max_len = 3, 7
    alphabet = frozenset("abcdefghijklmnopqrstuvwxyzäöü")

    def __init__(self, words):
        self.freq = collections.Counter({w: len(words) - i for i, w in enumerate(words)})
        self.board = set(words)
        self.index_board()


# a handful of wheels: far fewer lines than the world needs
WORDS = """
stare tears rates aster star rats arts tars tsar sat tar rat art ear era are sea tea eat ate rest
tear rate seat east teas eats
planets planet plane plant plants panel pale leap peal plea plan pant pets step pest sent nest
tent neat ante lane lean nap pan pat tap apt sap spa ten net pen
garden danger ranged grand grade raged dare read dear drag rage gear anger range den end and
""".split()


def settings(world, daily=4):
    return levels.Settings(world_levels=world, daily_levels=daily, wheel_min_count=1, rest="fill",
                           daily_shares_wheels=True, late_min_words=5, late_max_words=7)


class FillTheWorld(unittest.TestCase):
    def build(self, world):
        lex = TinyLexicon(WORDS)
        files, distinct = levels.build(lex, {}, settings(world))
        return lex, files["chapter"][0], files["daily"][0], distinct

    def test_every_line_is_a_good_level_and_the_world_is_full(self):
        for world in (10, 60, 400):
            lex, chapter, daily, _ = self.build(world)
            self.assertEqual(len(chapter), world)
            self.assertEqual(len(daily), 4)
            for n, words in enumerate(chapter + daily, start=1):
                self.assertEqual(levels.line_problems(n, words, lex), [], (world, n, words))

    def test_new_lines_come_first_then_whole_repeats_a_full_cycle_apart(self):
        lex, chapter, _, distinct = self.build(4000)
        texts = [",".join(w) for w in chapter]
        seen, first_repeat = set(), None
        for i, t in enumerate(texts):
            if t in seen:
                first_repeat = i
                break
            seen.add(t)
        self.assertIsNotNone(first_repeat, "the tiny lexicon must run out of new lines")
        fresh = first_repeat - distinct
        self.assertGreater(fresh, 0)
        # after the first repeat nothing new appears, and each line repeats exactly one cycle later
        self.assertEqual(len(set(texts)), first_repeat)
        for i in range(first_repeat, len(texts)):
            self.assertEqual(texts[i], texts[i - fresh])
        _, _, _, least = levels.repeat_stats(chapter)
        self.assertEqual(least, fresh)

    def test_same_input_same_lines(self):
        self.assertEqual(self.build(120)[1], self.build(120)[1])


class LineProblems(unittest.TestCase):
    def test_reasons(self):
        lex = TinyLexicon(WORDS)
        cases = [
            (["stare", "tears", "rat"], []),
            (["stare", "rat"], ["fewer than 3 words"]),
            (["stare", "rat", "rat"], ["duplicate word"]),
            (["stare", "rat", "dog"], ["'dog' not spelled from 'stare'"]),
            (["stäre", "rät", "tär"], []),
            (["stäre", "rat", "tär"], ["'rat' not spelled from 'stäre'"]),
            (["stare", "rat", "ta"], ["short word 'ta'"]),
            (["star", "rat", "taß"], ["bad characters in 'taß'", "'taß' not spelled from 'star'"]),
        ]
        for words, want in cases:
            self.assertEqual(levels.line_problems(2, words, lex), want, words)


if __name__ == "__main__":
    unittest.main()
