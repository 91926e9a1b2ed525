"""Romanian: the npm list "romanian", validity from hunspell ro_RO, extra words from its own forms.

S and t with cedilla are written with the comma below.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzăâîșț"
VOWELS = "aeiouăâî"

ISO = "ro"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, replace={"ş": "ș", "ţ": "ț"})


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("ro", "romanian", "ro_RO", "ro", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
