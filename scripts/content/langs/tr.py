"""Turkish: the npm list "turkish", validity from hunspell tr_TR, extra words from the valid arrangements of the wheels.

Lower-cased by the Turkish rule (I -> ı, İ -> i); extra words are the dictionary-valid arrangements of the wheels.
"""
from langs import base

ALPHABET = "abcçdefgğhıijklmnoöprsştuüvyz"
VOWELS = "aeıioöuü"
# vulgar words the stoplists miss
UNSUITABLE = {"bok"}

ISO = "tr"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, lower=base.turkish_lower)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("tr", "turkish", "tr_TR", "tr", ALPHABET, fold, lower=base.turkish_lower, vowels=VOWELS,
                                 forms="wheels", unsuitable=UNSUITABLE)
