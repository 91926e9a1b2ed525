"""Spanish: the npm list "spanish", validity from hunspell es_ES, extra words from its own forms (accented as the dictionary writes them, then folded).

Acute accents dropped (and ü -> u), ñ kept; validity is checked on the accented form.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzñ"
VOWELS = "aeiouy"

# abbreviations the dictionary accepts without their full stop; off the boards, still extra words
UNSUITABLE = set("sra sres srta".split())
ISO = "es"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, strip_marks=True, keep="ñ")


def lexicon():
    fold = FOLD
    return base.hunspell_lexicon("es", "spanish", "es_ES", "es", ALPHABET, fold, vowels=VOWELS, unsuitable=UNSUITABLE,
                                 forms="unmunch")
