"""Indonesian: the npm list "indonesian", validity from hunspell id_ID, extra words from the valid arrangements of the wheels.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyz"
VOWELS = "aeiou"

ISO = "id"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("id", "indonesian", "id_ID", "id", ALPHABET, fold, vowels=VOWELS,
                                 forms="wheels")
