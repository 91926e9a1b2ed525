"""Polish: the npm list "polish", validity from hunspell pl_PL, extra words from its own forms."""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"
VOWELS = "aeiouyąęó"

# English words and names the dictionary lists; off the boards, still extra words
UNSUITABLE = set("ray way may kai don".split())
ISO = "pl"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("pl", "polish", "pl_PL", "pl", ALPHABET, fold, vowels=VOWELS, unsuitable=UNSUITABLE, forms="unmunch")
