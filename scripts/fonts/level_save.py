#!/usr/bin/python3
"""Writes a data folder in which a language's level is part played, for a screenshot.

    level_save.py TOOLS ASSETS LANG LEVEL OUT_DIR

The level comes from `TOOLS levels` over the language's chapter file; every board word but the
last is found, so the board shows the script's letters and the wheel still has a word to give.
"""

import json
import os
import subprocess
import sys


def level_json(tools, assets, lang, level):
    chapters = os.path.join(assets, "Chapters", "CHAPTERS_%s.txt" % lang.upper())
    if not os.path.exists(chapters):
        sys.exit("level_save: no %s (make the content first)" % chapters)
    out = subprocess.run([tools, "levels", chapters, str(level), str(level)], check=True,
                         capture_output=True, text=True, timeout=120).stdout
    for line in out.splitlines():
        number, level_id, text = line.split("\t", 2)
        if int(number) == level:
            return level_id, json.loads(text)
    sys.exit("level_save: level %d not in %s" % (level, chapters))


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    tools, assets, lang, level, out_dir = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
    level_id, board = level_json(tools, assets, lang, level)
    words = board["words"]
    found = words[:-1] if len(words) > 1 else []
    grid = [[0] * board["colCount"] for _ in range(board["rowCount"])]
    cells = {}
    for w in words:
        for i, letter in enumerate(w["word"].upper()):
            r = w["rowIndex"] + (i if w["vertical"] else 0)
            c = w["colIndex"] + (0 if w["vertical"] else i)
            cells[(r, c)] = letter
            grid[r][c] = 32
    for w in found:
        for i, letter in enumerate(w["word"].upper()):
            r = w["rowIndex"] + (i if w["vertical"] else 0)
            c = w["colIndex"] + (0 if w["vertical"] else i)
            grid[r][c] = ord(letter)
    progress = {
        "found_words": [w["word"].upper() for w in found],
        "hint_indices": [{"key": w["word"].upper(), "value": [False] * len(w["word"])} for w in words],
        "character_grid": grid,
        "extra_words": [],
        "collectedVuzoEcoItems": 0,
    }
    save = {"sound_manager": {"is_music_on": True, "is_sound_effects_on": True},
            "save": {"version": 2, "levels": [{"id": level_id, "data": progress}], "coins": 450,
                     "game_points": level - 1, "last_completed_level_number": level - 1}}
    store = {
        "SavedLanguage": {"type": "string", "value": lang.lower()},
        "coins": {"type": "int", "value": 450},
        "hasDoneTutorial": {"type": "bool", "value": True},
        "maxlevel": {"type": "int", "value": level - 1},
    }
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "save.json"), "w", encoding="utf-8") as f:
        json.dump(save, f, ensure_ascii=False, separators=(",", ":"))
    with open(os.path.join(out_dir, "SaveFile.es3"), "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v, separators=(",", ":")))
                                   for k, v in store.items()) + "\n}\n")
    print("level_save: %s level %d (%s), %d of %d words found" % (lang, level, level_id, len(found), len(words)))


if __name__ == "__main__":
    main()
