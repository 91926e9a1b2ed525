"""German: the npm list "german", validity and extra words from the full-form list /usr/share/dict/ngerman
(wngerman), never from hunspell's compounding.

ß is written ss; nouns are capitalised, so every entry of the list counts and capitalised-only English names are kept off boards.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzäöü"
VOWELS = "aeiouyäöü"
WORDLIST = "/usr/share/dict/ngerman"

ISO = "de"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, replace={"ß": "ss"})


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("de", "german", WORDLIST, "de", ALPHABET, fold, vowels=VOWELS, nouns_capitalised=True)
