"""Bulgarian: the npm list "bulgarian", validity and word forms from hunspell bg_BG."""
from langs import base

ALPHABET = "абвгдежзийклмнопрстуфхцчшщъьюя"
VOWELS = "аеиоуъюя"

# Vulgar words and slurs (naughty-words has no Bulgarian list): neither board nor extra words.
MORE_OFFENSIVE = """
путка путки путката пичка пички пичката курва курви курвата курец курове еба ебе ебеш ебат ебал
ебала ебали ебан ебана ебах ебало педал педали педераст педераста лайно лайна лайната гъз гъза
гъзът задник задника шибан шибана шибано шибаняк копеле копелета кучка кучко мръсник
"""


def lexicon():
    fold = base.folder(ALPHABET)
    return base.affix_lexicon("bg", "bulgarian", "bg_BG", "bg", ALPHABET, fold, VOWELS,
                              more_offensive=MORE_OFFENSIVE.split())
