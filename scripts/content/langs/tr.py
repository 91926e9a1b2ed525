"""Turkish: the npm list "turkish", validity from hunspell tr_TR, extra words from the valid arrangements of the wheels.

Lower-cased by the Turkish rule (I -> ı, İ -> i); extra words are the dictionary-valid arrangements of the wheels.
"""
from langs import base

ALPHABET = "abcçdefgğhıijklmnoöprsştuüvyz"
VOWELS = "aeıioöuü"
# vulgar words the stoplists miss
UNSUITABLE = {"bok"}

ISO = "tr"  # the naughty-words list of the language, where it has one
FOLD = base.folder(ALPHABET, lower=base.turkish_lower)


def capital_twins_apart(lex):
    """Keeps only the most common of board words that differ by i/ı alone (ani, anı).

    The game keys a found board word by its capitals without the Turkish rule, so two such words on
    one board would share a key: finding one would count both. The others stay extra words.
    """
    best = {}
    for w in sorted(lex.board, key=lex.rank):
        best.setdefault(w.upper(), w)
    lex.board = set(best.values())
    lex.index_board()
    return lex


def lexicon():
    fold = FOLD
    return capital_twins_apart(
        base.hunspell_lexicon("tr", "turkish", "tr_TR", "tr", ALPHABET, fold, lower=base.turkish_lower,
                              vowels=VOWELS, forms="wheels", unsuitable=UNSUITABLE))
