"""Portuguese: the npm list "portuguese", validity from hunspell pt_BR, extra words from the valid arrangements of the wheels.

Pt_BR: the frequency list is Brazilian (você, ônibus, câmera, bebê are its spellings).
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú"
VOWELS = "aeiouáâãàéêíóôõú"

ISO = "pt"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("pt", "portuguese", "pt_BR", "pt", ALPHABET, fold, vowels=VOWELS,
                                 forms="wheels")
