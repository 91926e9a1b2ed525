"""Lithuanian: the npm list "lithuanian", validity from hunspell lt_LT, extra words from its own forms.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyząčęėįšųūž"
VOWELS = "aeiouyąęėįųū"

ISO = "lt"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("lt", "lithuanian", "lt_LT", "lt", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
