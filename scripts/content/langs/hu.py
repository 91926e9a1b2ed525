"""Hungarian: the npm list "hungarian", validity from hunspell hu_HU, extra words from the valid arrangements of the wheels.

Checked with compounding turned off; extra words are the dictionary-valid arrangements of the shipped wheels.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzáéíóöőúüű"
VOWELS = "aeiouyáéíóöőúüű"

ISO = "hu"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("hu", "hungarian", "hu_HU", "hu", ALPHABET, fold, vowels=VOWELS, compounding=False,
                                 forms="wheels")
