#!/usr/bin/env python3
"""Synthesises the eco event's certificate-unlock chime into assets/Sounds/certunlock.wav.

Uses the tone helpers of scripts/sounds/make_sounds.py; deterministic, and its output is committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounds"))
import make_sounds as ms  # noqa: E402


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    # A rising arpeggio with a shimmer on top: the card turning over.
    arpeggio = [(0.00, "G4"), (0.09, "C5"), (0.18, "E5"), (0.27, "G5")]
    parts = [(t, ms.tone(ms.note(n), 0.5, decay=6, harmonics=ms.BELL), 0.8) for t, n in arpeggio]
    parts.append((0.36, ms.tone(ms.note("C6"), 0.7, decay=4, harmonics=ms.BELL, vibrato=0.006), 0.9))
    parts.append((0.36, ms.tone(ms.note("E6"), 0.6, decay=5, harmonics=ms.SOFT), 0.35))
    ms.write("certunlock", ms.normalise(ms.mix(1.1, *parts)))


if __name__ == "__main__":
    main()
