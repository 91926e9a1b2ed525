"""German: the npm list "german", validity and extra words from the full-form list /usr/share/dict/ngerman
(wngerman), never from hunspell's compounding.

ß is written ss; nouns are capitalised, so every entry of the list counts and capitalised-only English names are kept off boards.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzäöü"
VOWELS = "aeiouyäöü"
WORDLIST = "/usr/share/dict/ngerman"

# an English word of the list; off the boards, still extra words
UNSUITABLE = set("new".split())
ISO = "de"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, replace={"ß": "ss"})


def lexicon():
    fold = FOLD
    return base.wordlist_lexicon("de", "german", WORDLIST, "de", ALPHABET, fold, vowels=VOWELS, unsuitable=UNSUITABLE,
                                 abbreviations_from="de_DE", nouns_capitalised=True)
