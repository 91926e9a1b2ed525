"""Slovenian: the npm list "slovenian", validity from hunspell sl_SI, extra words from its own forms.

R counts as a vowel for the abbreviation rule (prst, vrt are words).
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzčšž"
VOWELS = "aeiour"

ISO = "sl"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("sl", "slovenian", "sl_SI", "sl", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
