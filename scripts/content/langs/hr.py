"""Croatian: the npm list "serbian", validity from hunspell hr_HR, extra words from the valid arrangements of the wheels.

No frequency list of its own: the Serbian list, whose ekavian forms the Croatian dictionary refuses;
r counts as a vowel for the abbreviation rule (prst, vrt are words).
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzčćđšž"
VOWELS = "aeiour"

ISO = "hr"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("hr", "serbian", "hr_HR", "hr", ALPHABET, fold, vowels=VOWELS,
                                 forms="wheels")
