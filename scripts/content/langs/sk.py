"""Slovak: the npm list "slovak", validity from hunspell sk_SK, extra words from its own forms.

R, l, ĺ and ŕ count as vowels for the abbreviation rule (vlk, krk are words).
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzáäčďéíĺľňóôŕšťúýž"
VOWELS = "aeiouyáäéíóôúýrlĺŕ"

ISO = "sk"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("sk", "slovak", "sk_SK", "sk", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
