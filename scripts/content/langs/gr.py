"""Greek: the npm list "greek", validity from the full-form list of hunspell-el (el_GR.dic holds
every form, without affixes). Letters: tonos and dialytika dropped, final ς written σ."""
from langs import base

ALPHABET = "αβγδεζηθικλμνξοπρστυφχψω"
VOWELS = "αεηιουω"

# Vulgar words (naughty-words has no Greek list): neither board nor extra words.
MORE_OFFENSIVE = """
μαλάκας μαλάκα μαλάκες μαλάκω μαλακίες γαμώ γαμάω γαμάς γαμάει γαμιέσαι γαμιέται γαμήσου γαμώτο
γαμημένος γαμημένη γαμημένο γαμιόλης πούστης πούστη πούστηδες πουτάνα πουτάνες πουτανιά μουνί
μουνιά μουνάρα ψωλή ψωλές καριόλης καριόλη καριόλα αρχίδια αρχίδι σκατά σκατό κωλόπαιδο κώλος
κώλο κώλου κωλιά τσούλα τσούλες
"""


def fold_word(word):
    return word.lower().replace("ς", "σ")


def full_forms():
    """The lower-case entries of el_GR.dic (a capitalised entry is a name)."""
    path = base.dictionary_path("el_GR") + ".dic"
    with open(path, encoding=base.dictionary_encoding("el_GR"), errors="replace") as f:
        lines = f.read().replace("\r", "").split("\n")[1:]
    return {w.strip() for w in lines if w.strip() and w.strip() == w.strip().lower()}


def lexicon():
    fold = base.folder(ALPHABET, lower=fold_word, strip_marks=True)
    freq = base.npm_frequency("greek", fold)
    offensive = base.offensive_words("gr", "el", fold) | {fold(w) for w in MORE_OFFENSIVE.split()}
    dictionary = {f for f in map(fold, full_forms()) if f and 3 <= len(f) <= 7}
    return base.standard_lexicon("gr", fold, ALPHABET, freq, dictionary, dictionary, offensive,
                                 vowels=VOWELS, notes={"dictionary forms": len(dictionary)})
