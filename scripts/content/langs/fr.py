"""French: the npm list "french", validity from hunspell fr, extra words from its own forms (accented as the dictionary writes them, then folded).

Every accent and the cedilla dropped, œ -> oe, æ -> ae; validity is checked on the accented form.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyz"
VOWELS = "aeiouy"

# an abbreviation the dictionary accepts without its full stop; off the boards, still extra words
UNSUITABLE = set("etc".split())
ISO = "fr"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, replace={"œ": "oe", "æ": "ae"}, strip_marks=True)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("fr", "french", "fr", "fr", ALPHABET, fold, vowels=VOWELS, unsuitable=UNSUITABLE,
                                 forms="unmunch")
