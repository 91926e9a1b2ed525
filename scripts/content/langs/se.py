"""Swedish: the npm list "swedish", validity and extra words from the full-form list /usr/share/dict/swedish
(wswedish), never from hunspell's compounding.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzåäö"
VOWELS = "aeiouyåäö"
WORDLIST = "/usr/share/dict/swedish"

ISO = "sv"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("se", "swedish", WORDLIST, "sv", ALPHABET, fold, vowels=VOWELS,
                                 abbreviations_from="sv_SE")
