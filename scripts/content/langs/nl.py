"""Dutch: the npm list "dutch", validity and extra words from the full-form list /usr/share/dict/dutch
(wdutch), never from hunspell's compounding.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzéëïöüè"
VOWELS = "aeiouyéëïöüè"
WORDLIST = "/usr/share/dict/dutch"

ISO = "nl"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("nl", "dutch", WORDLIST, "nl", ALPHABET, fold, vowels=VOWELS,
                                 abbreviations_from="nl")
