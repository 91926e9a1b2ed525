"""Afrikaans: the npm list "afrikaans", validity from hunspell af_ZA, extra words from its own forms.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzáéèêëíîïóôöúûüý"
VOWELS = "aeiouyáéèêëíîïóôöúûüý"

ISO = "af"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("af", "afrikaans", "af_ZA", "af", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
