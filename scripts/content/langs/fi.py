"""Finnish: the npm list "finnish", validity from Voikko (voikko-fi), extra words from the arrangements of
the wheels that Voikko accepts.

Voikko is asked about the lower-case form, which it refuses for names.
"""
from langs import base

ALPHABET = "abcdefghijklmnopqrstuvwxyzäö"
VOWELS = "aeiouyäö"

# abbreviations Voikko accepts; off the boards, still extra words
UNSUITABLE = set("klo hra".split())
ISO = "fi"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET)


def lexicon():
    fold = FOLD
    freq = base.npm_frequency("finnish", fold)
    n = len(base.npm_list("finnish"))
    valid_common = base.voikko_accepts(base.in_length(freq))
    names = {w for w in base.english_names() & valid_common if freq[w] <= n - base.NAME_SAFE_RANK}
    offensive = base.offensive_words("fi", "fi", fold)

    def extra(wheel_keys):
        return base.voikko_accepts(base.arrangements(wheel_keys))

    return base.standard_lexicon("fi", fold, ALPHABET, freq, valid_common, set(), offensive, names | UNSUITABLE,
                                 vowels=VOWELS, extra_for_wheels=extra,
                                 notes={"common words that are English names, kept off boards": len(names)})
