#!/usr/bin/python3
"""Writes the pack JSON: 108 countries, their landmarks with level counts and coins.

The world itself is computed by the game; the file gates its start-up and
records the layout the chapter word list is cut for.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "PackInfo.json"))

WORLDS = 108
LANDMARKS_PER_COUNTRY = [3, 5]
COIN_REWARD = 50
# one colour per background atlas, in the atlases' order
COLOURS = [(0.40, 0.66, 0.36), (0.90, 0.62, 0.36), (0.50, 0.58, 0.76), (0.30, 0.62, 0.72),
           (0.22, 0.48, 0.36), (0.42, 0.36, 0.78), (0.80, 0.40, 0.30)]


def levels_per_chapter(world, chapter):
    if world == 0:
        return (4, 8, 12)[chapter] if chapter < 3 else 15
    for last, count in ((8, 15), (16, 25), (21, 30), (36, 35), (45, 40), (73, 45)):
        if world <= last:
            return count
    return 60


def atlas_of(world):
    return (world % 35) // 5


def main():
    packs = []
    total = 0
    for w in range(WORLDS):
        chapters = LANDMARKS_PER_COUNTRY[min(w, len(LANDMARKS_PER_COUNTRY) - 1)]
        infos = []
        for c in range(chapters):
            n = levels_per_chapter(w, c)
            total += n
            infos.append({"LevelCount": n, "CoinReward": COIN_REWARD})
        r, g, b = COLOURS[atlas_of(w)]
        packs.append({"bundleName": f"bg_{atlas_of(w)}",
                      "color": {"r": r, "g": g, "b": b, "a": 1.0},
                      "categoryInfos": infos})
    with open(OUT, "w", encoding="ascii") as f:
        json.dump({"PackBundleInfos": packs}, f, separators=(",", ":"))
    print(f"pack: {WORLDS} worlds, {sum(len(p['categoryInfos']) for p in packs)} landmarks, {total} levels")
    return total


if __name__ == "__main__":
    main()
