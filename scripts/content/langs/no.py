"""Norwegian: the npm list "norwegian", validity and extra words from the full-form list /usr/share/dict/bokmaal
(wnorwegian (bokmål, the written form of the frequency list)), never from hunspell's compounding.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzæøå"
VOWELS = "aeiouyæøå"
WORDLIST = "/usr/share/dict/bokmaal"

ISO = "no"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("no", "norwegian", WORDLIST, "no", ALPHABET, fold, vowels=VOWELS,
                                 abbreviations_from="nb_NO")
