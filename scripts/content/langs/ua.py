"""Ukrainian: the npm list "ukrainian", validity and word forms from hunspell uk_UA.

The list is drawn from subtitles and holds Russian words too; hunspell uk_UA refuses them. Words
written with an apostrophe (м'ясо) are left out: the wheel has no apostrophe."""
from langs import base

ALPHABET = "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"
VOWELS = "аеєиіїоуюя"

# Vulgar words and slurs (naughty-words has no Ukrainian list): neither board nor extra words.
MORE_OFFENSIVE = """
хуй хуя хує хуєм хуйня хуйню хуйні пизда пизди пизду пиздець пиздіти їбати їбав їбала їбу єбати
єбав блядь бляді блядей бля сука суки суку сукою сучка сучки курва курви курву гівно гівна лайно
лайна срати сцяти жопа жопи жопу дупа дупи дупу хер мудак мудака мудило підор підора підар педик
педика гандон шльондра засранець дрочити дрочиш трахати трахав трахнув трахну ублюдок ублюдки
москаль москалі хохол жид жиди
"""


def lexicon():
    fold = base.folder(ALPHABET)
    return base.affix_lexicon("ua", "ukrainian", "uk_UA", "uk", ALPHABET, fold, VOWELS,
                              more_offensive=MORE_OFFENSIVE.split())
