"""Italian: the npm list "italian", validity from hunspell it_IT, extra words from its own forms.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzàèéìòù"
VOWELS = "aeiouàèéìòù"

ISO = "it"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("it", "italian", "it_IT", "it", ALPHABET, fold, vowels=VOWELS,
                                 forms="unmunch")
