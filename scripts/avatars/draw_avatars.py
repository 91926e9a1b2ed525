#!/usr/bin/python3
"""Draws the avatars and flags of the weekly boards and the profile.

Avatars 0..9 are animal faces on coloured discs (the board's opponents use these
digits); "star", "crown" and "gem" are the avatars bought with coins; the flags
are simple tricolours and crosses. Each picture is drawn at four times its size,
scaled down and stored as a small palette PNG in assets/Images/Avatars/.
Run: /usr/bin/python3 scripts/avatars/draw_avatars.py
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Images", "Avatars"))
SIZE = 128
S = 4  # supersampling
N = SIZE * S

INK = (40, 36, 52)
WHITE = (255, 255, 255)


def c(x, y, r):
    """Box of a circle at (x, y) with radius r, in 0..1 units of the picture."""
    return [(x - r) * N, (y - r) * N, (x + r) * N, (y + r) * N]


def e(x, y, rx, ry):
    return [(x - rx) * N, (y - ry) * N, (x + rx) * N, (y + ry) * N]


def poly(points):
    return [(x * N, y * N) for x, y in points]


def face(d, fur, inner, ears, snout, extra=None):
    """A round head with ears of a kind, eyes, nose and a snout patch."""
    if ears == "long":
        for sx in (-1, 1):
            d.ellipse(e(0.5 + sx * 0.13, 0.24, 0.07, 0.2), fill=fur)
            d.ellipse(e(0.5 + sx * 0.13, 0.24, 0.035, 0.15), fill=inner)
    elif ears == "pointed":
        for sx in (-1, 1):
            d.polygon(poly([(0.5 + sx * 0.08, 0.34), (0.5 + sx * 0.3, 0.14), (0.5 + sx * 0.3, 0.44)]), fill=fur)
            d.polygon(poly([(0.5 + sx * 0.13, 0.34), (0.5 + sx * 0.27, 0.21), (0.5 + sx * 0.27, 0.4)]), fill=inner)
    elif ears == "round":
        for sx in (-1, 1):
            d.ellipse(c(0.5 + sx * 0.2, 0.3, 0.1), fill=fur)
            d.ellipse(c(0.5 + sx * 0.2, 0.3, 0.055), fill=inner)
    elif ears == "big":
        for sx in (-1, 1):
            d.ellipse(c(0.5 + sx * 0.24, 0.32, 0.13), fill=fur)
            d.ellipse(c(0.5 + sx * 0.24, 0.32, 0.08), fill=inner)
    elif ears == "side":
        for sx in (-1, 1):
            d.ellipse(c(0.5 + sx * 0.27, 0.52, 0.09), fill=fur)
            d.ellipse(c(0.5 + sx * 0.27, 0.52, 0.05), fill=inner)
    elif ears == "droopy":
        for sx in (-1, 1):
            d.ellipse(e(0.5 + sx * 0.25, 0.5, 0.08, 0.17), fill=inner)
    if extra == "mane":
        d.ellipse(c(0.5, 0.55, 0.33), fill=(214, 120, 40))
    d.ellipse(c(0.5, 0.55, 0.25), fill=fur)
    d.ellipse(e(0.5, 0.66, 0.13 if snout else 0.1, 0.09 if snout else 0.07), fill=inner)
    for sx in (-1, 1):
        d.ellipse(c(0.5 + sx * 0.09, 0.5, 0.035), fill=INK)
        d.ellipse(c(0.5 + sx * 0.09 + 0.012, 0.49, 0.011), fill=WHITE)
    d.ellipse(e(0.5, 0.62, 0.035, 0.025), fill=INK)
    d.line(poly([(0.46, 0.69), (0.5, 0.71), (0.54, 0.69)]), fill=INK, width=int(0.012 * N))
    if extra == "whiskers":
        for sx in (-1, 1):
            for dy in (-0.02, 0.02):
                d.line(poly([(0.5 + sx * 0.1, 0.65 + dy), (0.5 + sx * 0.24, 0.63 + dy * 2)]), fill=INK, width=int(0.008 * N))
    if extra == "cheeks":
        for sx in (-1, 1):
            d.ellipse(c(0.5 + sx * 0.16, 0.63, 0.05), fill=(246, 160, 170))


ANIMALS = [  # name, disc, fur, inner, ears, snout, extra
    ("0", (86, 156, 242), (242, 240, 236), (250, 196, 206), "long", False, "cheeks"),     # bunny
    ("1", (250, 178, 64), (120, 120, 132), (236, 200, 206), "pointed", False, "whiskers"),  # cat
    ("2", (104, 204, 150), (198, 150, 98), (244, 222, 190), "droopy", True, None),         # puppy
    ("3", (160, 120, 220), (140, 96, 64), (206, 170, 128), "round", True, None),           # bear
    ("4", (246, 120, 120), (236, 180, 110), (252, 236, 214), "round", False, "cheeks"),    # hamster
    ("5", (90, 196, 220), (204, 110, 56), (246, 206, 160), "pointed", False, None),        # squirrel
    ("6", (236, 150, 200), (176, 176, 190), (246, 196, 206), "big", False, "whiskers"),    # mouse
    ("7", (120, 170, 90), (236, 178, 76), (250, 226, 170), "round", True, "mane"),         # lion
    ("8", (250, 210, 80), (132, 90, 60), (236, 200, 160), "side", True, None),             # monkey
    ("9", (70, 120, 200), (232, 120, 50), (250, 244, 236), "pointed", True, None),         # fox
]


def disc(colour):
    img = Image.new("RGBA", (N, N), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, N - 1, N - 1], fill=colour + (255,))
    d.ellipse([N * 0.06, N * 0.06, N * 0.94, N * 0.94], fill=tuple(min(255, int(v * 1.08)) for v in colour) + (255,))
    return img, d


def save(img, name):
    small = img.resize((SIZE, SIZE), Image.LANCZOS)
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = small.convert("RGB").quantize(colors=47, method=Image.MEDIANCUT)
    pal = rgb.getpalette()[: 47 * 3] + [0, 0, 0]
    out = Image.new("P", (SIZE, SIZE), 47)
    out.putpalette(pal + [0] * (768 - len(pal)))
    out.paste(rgb, mask=alpha)
    out.save(os.path.join(OUT, name + ".png"), optimize=True, transparency=47)


def star(d, x, y, r, colour):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y - rr * math.sin(a)))
    d.polygon(poly(pts), fill=colour)


def bought():
    img, d = disc((52, 60, 96))
    star(d, 0.5, 0.52, 0.3, (255, 204, 64))
    save(img, "star")
    img, d = disc((140, 40, 70))
    d.polygon(poly([(0.24, 0.66), (0.22, 0.34), (0.36, 0.48), (0.5, 0.28), (0.64, 0.48), (0.78, 0.34), (0.76, 0.66)]),
              fill=(255, 204, 64))
    d.rectangle(poly([(0.24, 0.66), (0.76, 0.74)]), fill=(230, 170, 40))
    for x in (0.36, 0.5, 0.64):
        d.ellipse(c(x, 0.58, 0.03), fill=(90, 200, 240))
    save(img, "crown")
    img, d = disc((30, 110, 110))
    d.polygon(poly([(0.3, 0.4), (0.4, 0.28), (0.6, 0.28), (0.7, 0.4), (0.5, 0.74)]), fill=(120, 230, 220))
    d.polygon(poly([(0.3, 0.4), (0.7, 0.4), (0.5, 0.74)]), fill=(70, 190, 200))
    save(img, "gem")


FLAGS = {  # code: kind, colours
    "fr": ("v3", [(0, 85, 164), (255, 255, 255), (239, 65, 53)]),
    "it": ("v3", [(0, 146, 70), (255, 255, 255), (206, 43, 55)]),
    "de": ("h3", [(20, 20, 20), (221, 0, 0), (255, 206, 0)]),
    "nl": ("h3", [(174, 28, 40), (255, 255, 255), (33, 70, 139)]),
    "se": ("cross", [(0, 106, 167), (254, 204, 0)]),
    "jp": ("sun", [(255, 255, 255), (188, 0, 45)]),
}


def flags():
    for code, (kind, cols) in FLAGS.items():
        img = Image.new("RGBA", (N, N), (0, 0, 0, 0))
        flag = Image.new("RGBA", (N, N), cols[0] + (255,))
        d = ImageDraw.Draw(flag)
        if kind == "v3":
            for i, col in enumerate(cols):
                d.rectangle([i * N / 3, 0, (i + 1) * N / 3, N], fill=col)
        elif kind == "h3":
            for i, col in enumerate(cols):
                d.rectangle([0, i * N / 3, N, (i + 1) * N / 3], fill=col)
        elif kind == "cross":
            d.rectangle([N * 0.3, 0, N * 0.45, N], fill=cols[1])
            d.rectangle([0, N * 0.42, N, N * 0.58], fill=cols[1])
        elif kind == "sun":
            d.ellipse(c(0.5, 0.5, 0.2), fill=cols[1])
        mask = Image.new("L", (N, N), 0)
        ImageDraw.Draw(mask).ellipse([0, 0, N - 1, N - 1], fill=255)
        img.paste(flag, mask=mask)
        ImageDraw.Draw(img).ellipse([0, 0, N - 1, N - 1], outline=(255, 255, 255, 255), width=int(0.04 * N))
        save(img, "flag_" + code)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, col, fur, inner, ears, snout, extra in ANIMALS:
        img, d = disc(col)
        face(d, fur, inner, ears, snout, extra)
        save(img, name)
    bought()
    flags()


if __name__ == "__main__":
    main()
