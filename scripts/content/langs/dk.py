"""Danish: the npm list "danish", validity and extra words from the full-form list /usr/share/dict/danish
(wdanish), never from hunspell's compounding.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzæøå"
VOWELS = "aeiouyæøå"
WORDLIST = "/usr/share/dict/danish"

ISO = "da"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("dk", "danish", WORDLIST, "da", ALPHABET, fold, vowels=VOWELS,
                                 abbreviations_from="da_DK")
