#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop into assets/Sounds/.

Pure standard library (wave, math), deterministic: running it again writes the
same bytes. Output is committed, so building the game needs no synthesiser.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")


def note(name):
    """Frequency of a note like 'C5' or 'F#4' (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def tone(freq, dur, attack=0.005, decay=6.0, harmonics=((1, 1.0),), vibrato=0.0, glide_to=None):
    n = int(dur * RATE)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (t / dur)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        s = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env)
    return out


def mix(length, *parts):
    """parts: (start_seconds, samples, gain)."""
    buf = [0.0] * int(length * RATE)
    for start, samples, gain in parts:
        o = int(start * RATE)
        for i, s in enumerate(samples):
            if o + i < len(buf):
                buf[o + i] += s * gain
    return buf


def normalise(buf, peak=0.7):
    m = max(1e-9, max(abs(s) for s in buf))
    # Fade the last 10 ms so no clip ends with a click.
    fade = int(0.01 * RATE)
    out = [s * peak / m for s in buf]
    for i in range(min(fade, len(out))):
        out[-1 - i] *= i / fade
    return out


def write(name, buf):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in buf))
    print(f"{path}: {len(buf) / RATE:.2f} s", file=sys.stderr)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
SOFT = ((1, 1.0), (2, 0.15))
COIN = ((1, 1.0), (2.76, 0.3), (5.4, 0.12))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("letter-selected", normalise(tone(note("E6"), 0.09, decay=40, harmonics=SOFT), 0.45))
    write("word-correct", normalise(mix(0.6,
        (0.00, tone(note("C5"), 0.4, decay=7, harmonics=BELL), 1.0),
        (0.07, tone(note("E5"), 0.4, decay=7, harmonics=BELL), 0.9),
        (0.14, tone(note("G5"), 0.45, decay=6, harmonics=BELL), 0.9))))
    write("word-extra", normalise(mix(0.45,
        (0.00, tone(note("A5"), 0.3, decay=10, harmonics=BELL), 1.0),
        (0.08, tone(note("E6"), 0.35, decay=9, harmonics=BELL), 0.8))))
    write("word-invalid", normalise(mix(0.4,
        (0.00, tone(note("E3"), 0.16, decay=12, harmonics=((1, 1.0), (3, 0.3), (5, 0.12))), 1.0),
        (0.14, tone(note("C3"), 0.24, decay=10, harmonics=((1, 1.0), (3, 0.3), (5, 0.12))), 1.0)), 0.6))
    write("word-already-found", normalise(mix(0.32,
        (0.00, tone(note("G4"), 0.12, decay=18, harmonics=SOFT), 1.0),
        (0.13, tone(note("G4"), 0.16, decay=16, harmonics=SOFT), 1.0)), 0.55))
    write("hint-used", normalise(mix(0.7,
        (0.0, tone(note("C5"), 0.6, decay=4, harmonics=BELL, glide_to=note("C6"), vibrato=0.01), 1.0),
        (0.1, tone(note("G5"), 0.5, decay=6, harmonics=BELL), 0.4))))
    write("coins-awarded", normalise(mix(0.5,
        (0.00, tone(note("B5"), 0.12, decay=14, harmonics=COIN), 0.9),
        (0.08, tone(note("E6"), 0.4, decay=7, harmonics=COIN), 1.0))))
    write("coin-impact", normalise(tone(note("E6"), 0.12, decay=25, harmonics=COIN), 0.4))
    write("button-click", normalise(tone(note("A5"), 0.05, decay=60, harmonics=SOFT), 0.35))
    fanfare = [(0.00, "C5"), (0.12, "E5"), (0.24, "G5"), (0.36, "C6")]
    parts = [(t, tone(note(n), 0.9, decay=3.5, harmonics=BELL), 0.8) for t, n in fanfare]
    parts += [(0.5, tone(note(n), 1.0, decay=2.2, harmonics=BELL), 0.5) for n in ("C5", "E5", "G5", "C6")]
    write("completed", normalise(mix(1.6, *parts)))
    write("music", normalise(music(), 0.5))


def music():
    """A gentle 16-bar loop: soft pads under a pentatonic melody, seeded so it never changes."""
    rng = random.Random(20261227)
    bpm = 84
    beat = 60.0 / bpm
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    scale = ["C5", "D5", "E5", "G5", "A5", "C6"]
    bars = 8
    length = bars * 4 * beat
    parts = []
    for bar in range(bars):
        chord = chords[bar % 4]
        t0 = bar * 4 * beat
        for n in chord:
            parts.append((t0, tone(note(n), 4 * beat, attack=0.4, decay=0.5, harmonics=SOFT), 0.22))
        step = 0
        while step < 8:
            if rng.random() < 0.75:
                length_steps = rng.choice((1, 1, 2))
                n = rng.choice(scale)
                parts.append((t0 + step * beat / 2,
                              tone(note(n), length_steps * beat / 2 + 0.3, decay=4, harmonics=BELL), 0.35))
                step += length_steps
            else:
                step += 1
    buf = mix(length + 1.0, *parts)
    # Fold the tail back onto the start so the loop is seamless.
    tail = buf[int(length * RATE):]
    head = buf[:int(length * RATE)]
    for i, s in enumerate(tail):
        head[i] += s
    return head


if __name__ == "__main__":
    main()
