"""Czech: the npm list "czech", validity from hunspell cs_CZ, extra words from its own forms.

R and l count as vowels for the abbreviation rule (prst, vlk are words).
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž"
VOWELS = "aeiouyáéěíóúůýrl"

ISO = "cs"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("cz", "czech", "cs_CZ", "cs", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
