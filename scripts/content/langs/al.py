"""Albanian: the npm list "albanian", validity from hunspell sq_AL, extra words from its own forms.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzçë"
VOWELS = "aeiouyë"

ISO = "sq"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("al", "albanian", "sq_AL", "sq", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
