"""Polish: the npm list "polish", validity and word forms from hunspell pl_PL."""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"
VOWELS = "aeiouyąęó"


def lexicon():
    fold = base.folder(ALPHABET)
    return base.hunspell_lexicon("pl", "polish", "pl_PL", "pl", ALPHABET, fold, VOWELS)
