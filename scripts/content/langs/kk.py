"""Kazakh: the npm list "kazakh" (3,402 words, so few wheels that many lines repeat), validity
and word forms from hunspell kk_KZ. The alphabet is the 42 letters of Kazakh Cyrillic."""
from langs import base

ALPHABET = "аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя"
VOWELS = "аәеёиоөуұүыіэюя"

# Vulgar words (naughty-words has no Kazakh list): neither board nor extra words.
MORE_OFFENSIVE = """
қотақ қотағы сік сікті сіктім сігейін сігу жалап жалаптар жезөкше көт көтін көтің шешеңді
"""


def lexicon():
    fold = base.folder(ALPHABET)
    return base.affix_lexicon("kk", "kazakh", "kk_KZ", "kk", ALPHABET, fold, VOWELS,
                              more_offensive=MORE_OFFENSIVE.split())
