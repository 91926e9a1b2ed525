"""Russian: the npm list "russian", validity and word forms from hunspell ru_RU; ё is written е."""
from langs import base

ALPHABET = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
VOWELS = "аеиоуыэюя"

# Mat and vulgar words in the forms subtitles use most, beyond the naughty-words list; they are
# neither board nor extra words.
MORE_OFFENSIVE = """
хуй хуя хуе хуем хуйня хуйню хуйни херня херню хер хрен хрена пизда пизды пизде пизду пиздец
пиздеж ебать ебал ебала ебали ебаный ебаная ебаное ебаные ебан ебаный еблан ебло ебу ебут ебет
блядь бляди блядей бля сука суки суку сукой сукин сучка сучки сучку сучара мудак мудака мудаки
мудило мудила залупа пидор пидора пидоры пидорас педик педика гандон шлюха шлюхи шлюху шлюхой
дрочить дрочит дрочишь дрочу жопа жопы жопу жопой жопе говно говна говне говном дерьмо дерьма
дерьме срать ссать засранец манда трахать трахал трахнул трахну трахает трахаться заебал заебись
наебал охуеть охуел охренеть хохол ублюдок ублюдки ублюдка шалава
"""


def fold_word(word):
    return word.lower().replace("ё", "е")


def lexicon():
    fold = base.folder(ALPHABET, lower=fold_word)
    return base.affix_lexicon("ru", "russian", "ru_RU", "ru", ALPHABET, fold, VOWELS,
                              more_offensive=MORE_OFFENSIVE.split())
