#!/usr/bin/python3
"""Draws the daily challenge's and the ball machine's pictures into assets/Images/Daily.

Calendar tiles, reward icons, balls, the glass, the prizes, coin-flip frames and the
effects' flare, shine and smoke. Every picture is drawn at twice its size and scaled
down (smooth edges), then stored with a small palette so each file stays a few KB.
A run always gives the same files.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Images", "Daily"))

GOLD = (255, 204, 56)
GOLD_RIM = (219, 148, 20)
INK = (31, 33, 56)
AZURE = (51, 148, 245)
JADE = (69, 189, 128)
CORAL = (245, 115, 66)
VIOLET = (158, 102, 235)
WHITE = (255, 255, 255)


def canvas(w, h):
    return Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))


def save(img, name, colors=48):
    w, h = img.size
    img = img.resize((w // 2, h // 2), Image.LANCZOS)
    img.quantize(colors=colors, method=Image.Quantize.FASTOCTREE).save(os.path.join(OUT, name + ".png"), optimize=True)


def rounded(d, box, r, fill, outline=None, width=0):
    d.rounded_rectangle(box, r, fill=fill, outline=outline, width=width)


def coin(d, cx, cy, r, face=GOLD, rim=GOLD_RIM, mark=True):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rim)
    d.ellipse((cx - r * 0.82, cy - r * 0.82, cx + r * 0.82, cy + r * 0.82), fill=face)
    if mark:
        star(d, cx, cy, r * 0.45, rim)


def star(d, cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    d.polygon(pts, fill=fill)


def tiles():
    for name, face, rim in [("tile_future", (244, 244, 255), (210, 212, 235)),
                            ("tile_selected", AZURE, (28, 100, 200)),
                            ("tile_completed", JADE, (40, 140, 90))]:
        img = canvas(150, 150)
        d = ImageDraw.Draw(img)
        rounded(d, (8, 16, 292, 296), 44, (0, 0, 0, 60))
        rounded(d, (8, 4, 292, 284), 44, rim)
        rounded(d, (16, 10, 284, 270), 38, face)
        if name == "tile_completed":
            d.line([(90, 145), (135, 195), (215, 95)], fill=WHITE, width=30, joint="curve")
        save(img, name)


def rewards():
    img = canvas(110, 110)
    d = ImageDraw.Draw(img)
    for i, (x, y) in enumerate([(80, 140), (140, 140), (110, 90)]):
        coin(d, x, y, 52)
    save(img, "reward_1")

    img = canvas(110, 110)
    d = ImageDraw.Draw(img)
    d.ellipse((30, 70, 190, 210), fill=(176, 120, 70))
    d.polygon([(80, 80), (140, 80), (160, 40), (60, 40)], fill=(150, 98, 56))
    d.rectangle((70, 70, 150, 86), fill=(110, 70, 40))
    coin(d, 110, 145, 40)
    save(img, "reward_2")

    img = canvas(110, 110)
    d = ImageDraw.Draw(img)
    rounded(d, (20, 90, 200, 200), 16, (160, 96, 52))
    d.pieslice((20, 30, 200, 150), 180, 360, fill=(186, 116, 64))
    d.rectangle((20, 84, 200, 100), fill=GOLD_RIM)
    rounded(d, (96, 80, 124, 124), 6, GOLD)
    for x, y in [(60, 60), (110, 48), (160, 62)]:
        star(d, x, y - 20, 16, GOLD)
    save(img, "reward_3")


def balls():
    for i, c in enumerate([CORAL, AZURE, JADE, VIOLET]):
        img = canvas(64, 64)
        d = ImageDraw.Draw(img)
        dark = tuple(int(v * 0.7) for v in c)
        d.ellipse((2, 2, 126, 126), fill=dark)
        d.ellipse((8, 6, 116, 114), fill=c)
        d.ellipse((30, 22, 62, 50), fill=(255, 255, 255, 170))
        save(img, "ball_%d" % i, 32)


def glass():
    img = canvas(440, 560)
    d = ImageDraw.Draw(img)
    rounded(d, (20, 60, 860, 1100), 120, (200, 230, 255, 60), outline=(230, 245, 255, 200), width=14)
    rounded(d, (120, 10, 760, 80), 30, (190, 200, 230, 220))
    d.line([(110, 200), (110, 900)], fill=(255, 255, 255, 120), width=22)
    save(img, "glass", 32)

    img = canvas(560, 220)
    d = ImageDraw.Draw(img)
    rounded(d, (10, 30, 1110, 430), 80, (60, 64, 110))
    rounded(d, (10, 10, 1110, 380), 80, (88, 94, 150))
    rounded(d, (460, 240, 660, 380), 30, INK)
    save(img, "machine_base", 32)


def prizes():
    for i, c in enumerate([CORAL, AZURE, JADE, VIOLET]):
        img = canvas(170, 170)
        d = ImageDraw.Draw(img)
        d.ellipse((6, 6, 334, 334), fill=tuple(int(v * 0.7) for v in c))
        d.ellipse((14, 10, 326, 320), fill=c)
        d.pieslice((14, 10, 326, 320), 180, 360, fill=tuple(min(255, int(v * 1.25) + 20) for v in c))
        coin(d, 170, 175, 88)
        save(img, "prize_%d" % i)


def coin_flips():
    for side in ("heads", "tails"):
        for f in range(6):
            img = canvas(220, 220)
            d = ImageDraw.Draw(img)
            # A turning coin: the disc narrows and widens; the last frame lies flat.
            k = abs(math.cos((f + 1) * math.pi / 6)) if f < 5 else 1.0
            rx = max(12, 200 * k)
            face = GOLD if (f % 2 == 0 or f == 5) else (235, 180, 40)
            d.ellipse((220 - rx, 20, 220 + rx, 420), fill=GOLD_RIM)
            d.ellipse((220 - rx * 0.84, 52, 220 + rx * 0.84, 388), fill=face)
            if f == 5:
                if side == "heads":
                    star(d, 220, 220, 110, GOLD_RIM)
                else:
                    d.ellipse((150, 150, 290, 290), outline=GOLD_RIM, width=26)
            save(img, "coin_%s_%d" % (side, f))


def effects():
    img = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for r in range(120, 0, -6):
        a = int(200 * (1 - r / 120.0) ** 1.6)
        d.ellipse((128 - r, 128 - r, 128 + r, 128 + r), fill=(255, 240, 190, a))
    d.polygon([(128, 10), (138, 118), (246, 128), (138, 138), (128, 246), (118, 138), (10, 128), (118, 118)],
              fill=(255, 255, 230, 230))
    save(img, "flare", 32)

    img = Image.new("RGBA", (800, 800), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(12):
        a0 = i * 30
        d.pieslice((0, 0, 800, 800), a0, a0 + 12, fill=(255, 236, 150, 120))
    img = img.filter(ImageFilter.GaussianBlur(6))
    save(img, "shine", 24)

    img = Image.new("RGBA", (192, 192), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for cx, cy, r in [(96, 110, 60), (64, 90, 40), (128, 84, 44)]:
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255, 150))
    img = img.filter(ImageFilter.GaussianBlur(10))
    save(img, "smoke", 24)


def padlock():
    img = canvas(56, 64)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((22, 6, 90, 80), 30, outline=GOLD_RIM, width=12)
    rounded(d, (6, 52, 106, 124), 14, GOLD)
    d.ellipse((46, 74, 66, 94), fill=GOLD_RIM)
    d.rectangle((52, 88, 60, 108), fill=GOLD_RIM)
    save(img, "lock", 16)


def main():
    os.makedirs(OUT, exist_ok=True)
    tiles()
    rewards()
    balls()
    glass()
    prizes()
    coin_flips()
    effects()
    padlock()


if __name__ == "__main__":
    main()
