#!/usr/bin/python3
"""Draws the landmark backgrounds, the home background and the locked picture.

Every picture is a portrait landscape painted from layers (sky, sun or moon,
stars, clouds, ridges, water, trees), seeded by its name, so a run always gives
the same files. An atlas "Images/NAME" is a folder NAME/ holding one PNG per
sprite (0.png ... 4.png) and atlas.json naming them.
"""
import json
import os
import zlib

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Images"))
W, H = 540, 960

# time of day: sky top, sky at the horizon, sun colour, sun height (0 top, 1 horizon), light tint, night
TIMES = [
    ((0.32, 0.45, 0.78), (0.99, 0.72, 0.55), (1.00, 0.85, 0.60), 0.92, (1.00, 0.86, 0.80), False),  # dawn
    ((0.30, 0.60, 0.92), (0.80, 0.90, 0.98), (1.00, 0.98, 0.88), 0.35, (1.00, 1.00, 1.00), False),  # day
    ((0.36, 0.55, 0.86), (0.98, 0.86, 0.62), (1.00, 0.90, 0.65), 0.70, (1.00, 0.94, 0.84), False),  # afternoon
    ((0.28, 0.22, 0.50), (0.98, 0.52, 0.36), (1.00, 0.62, 0.38), 0.96, (0.95, 0.70, 0.66), False),  # dusk
    ((0.03, 0.05, 0.16), (0.14, 0.22, 0.40), (0.92, 0.94, 1.00), 0.28, (0.42, 0.50, 0.72), True),   # night
]

# land colours, far to near, per theme (linear-ish RGB 0..1)
THEMES = {
    "hills":     [(0.55, 0.70, 0.62), (0.40, 0.62, 0.40), (0.30, 0.52, 0.26), (0.20, 0.40, 0.18)],
    "dunes":     [(0.92, 0.74, 0.52), (0.88, 0.62, 0.38), (0.80, 0.52, 0.30), (0.70, 0.42, 0.24)],
    "peaks":     [(0.70, 0.76, 0.86), (0.52, 0.58, 0.72), (0.36, 0.42, 0.56), (0.24, 0.30, 0.40)],
    "coast":     [(0.52, 0.64, 0.62), (0.40, 0.52, 0.46), (0.30, 0.42, 0.34), (0.84, 0.76, 0.58)],
    "forest":    [(0.46, 0.60, 0.58), (0.28, 0.46, 0.40), (0.18, 0.36, 0.28), (0.10, 0.24, 0.18)],
    "aurora":    [(0.30, 0.36, 0.52), (0.22, 0.28, 0.42), (0.14, 0.20, 0.32), (0.08, 0.12, 0.22)],
    "canyon":    [(0.86, 0.56, 0.44), (0.78, 0.42, 0.30), (0.64, 0.32, 0.22), (0.46, 0.22, 0.16)],
    "festival":  [(0.50, 0.36, 0.62), (0.38, 0.26, 0.52), (0.28, 0.18, 0.42), (0.18, 0.12, 0.30)],
}
ATLASES = ["hills", "dunes", "peaks", "coast", "forest", "aurora", "canyon"]


def seed_of(name):
    return zlib.crc32(name.encode("ascii"))


def mix(a, b, t):
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


class Canvas:
    def __init__(self, rng):
        self.rng = rng
        self.px = np.zeros((H, W, 3))
        self.yy, self.xx = np.mgrid[0:H, 0:W].astype(float)

    def sky(self, top, horizon, horizon_y):
        t = np.clip(self.yy[:, :1] / horizon_y, 0, 1) ** 1.6
        self.px[:] = mix(top, horizon, t[..., None])

    def glow(self, cx, cy, radius, colour, strength):
        d2 = (self.xx - cx) ** 2 + (self.yy - cy) ** 2
        halo = np.exp(-d2 / (2 * (radius * 4) ** 2)) * strength
        self.px += halo[..., None] * np.asarray(colour) * 0.6
        disc = np.clip(radius - np.sqrt(d2) + 0.5, 0, 1)
        self.blend(disc, colour)

    def stars(self, count, limit_y):
        xs = self.rng.uniform(0, W, count)
        ys = self.rng.uniform(0, limit_y, count) ** 1.0
        b = self.rng.uniform(0.3, 1.0, count)
        for x, y, v in zip(xs, ys, b):
            xi, yi = int(x), int(y)
            self.px[yi, xi] = np.maximum(self.px[yi, xi], v)
            if v > 0.85 and 0 < xi < W - 1 and 0 < yi < H - 1:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    self.px[yi + dy, xi + dx] = np.maximum(self.px[yi + dy, xi + dx], v * 0.45)

    def clouds(self, count, y_lo, y_hi, colour, alpha):
        for _ in range(count):
            cx = self.rng.uniform(-60, W + 60)
            cy = self.rng.uniform(y_lo, y_hi)
            width = self.rng.uniform(90, 220)
            mask = np.zeros((H, W))
            for _ in range(7):
                bx = cx + self.rng.uniform(-width / 2, width / 2)
                by = cy + self.rng.uniform(-10, 6)
                rx = self.rng.uniform(width * 0.25, width * 0.5)
                ry = self.rng.uniform(12, 28)
                e = ((self.xx - bx) / rx) ** 2 + ((self.yy - by) / ry) ** 2
                mask = np.maximum(mask, np.clip(1.2 - e, 0, 1))
            self.blend(np.clip(mask * 1.4, 0, 1) * alpha, colour)

    def aurora(self, colour_a, colour_b):
        x = self.xx[0]
        centre = 330 + 70 * np.sin(x / 97.0 + self.rng.uniform(0, 6)) + 30 * np.sin(x / 41.0)
        streaks = 0.55 + 0.45 * np.sin(x / 7.3 + 2 * np.sin(x / 53.0))
        d = (self.yy - centre[None, :]) / 120.0
        band = np.exp(-np.where(d < 0, d * d * 0.6, d * d * 4)) * streaks[None, :]
        col = mix(colour_a, colour_b, np.clip((centre[None, :] - self.yy) / 240 + 0.5, 0, 1)[..., None])
        self.px += band[..., None] * col * 0.55

    def ridge(self, base, amplitude, roughness, colour, shade, haze=None, haze_t=0.0):
        """A filled ridge line: smooth waves plus fractal detail, antialiased."""
        x = self.xx[0]
        y = np.full(W, float(base))
        for k in range(1, 4):
            y += amplitude / k * np.sin(x / (W / (1.3 * k)) * np.pi + self.rng.uniform(0, 2 * np.pi))
        if roughness > 0:
            y += roughness * fractal(self.rng, W)
        col = np.asarray(colour, dtype=float)
        if haze is not None:
            col = mix(col, haze, haze_t)
        depth = np.clip((self.yy - y[None, :]) / 300.0, 0, 1)
        fill = mix(col, col * shade, depth[..., None])
        cover = np.clip(self.yy - y[None, :] + 0.5, 0, 1)
        self.px = self.px * (1 - cover[..., None]) + fill * cover[..., None]
        return y

    def pines(self, ridge_y, count, height, colour):
        for _ in range(count):
            cx = self.rng.uniform(0, W)
            h = height * self.rng.uniform(0.6, 1.3)
            base = ridge_y[int(np.clip(cx, 0, W - 1))] + 6
            top = base - h
            half = h * 0.28
            inside = (self.yy >= top) & (self.yy <= base + 4)
            rel = np.clip((self.yy - top) / h, 0, 1)
            edge = half * rel - np.abs(self.xx - cx)
            cover = np.clip(edge + 0.5, 0, 1) * inside
            self.blend(cover, colour)

    def water(self, top_y, tint):
        rows = np.arange(H)
        sel = rows >= top_y
        depth = np.clip((rows - top_y) / (H - top_y), 0, 1)[:, None, None]
        mirror = np.clip(2 * top_y - rows, 0, H - 1).astype(int)
        reflected = self.px[mirror] * 0.55 + np.asarray(tint) * 0.45
        reflected = mix(reflected, np.asarray(tint) * 0.55, depth * 0.7)
        shimmer = 0.05 * np.sin(self.yy * 0.9 + 3 * np.sin(self.xx / 37.0)) * (1 - depth[..., 0])
        reflected = reflected + shimmer[..., None]
        self.px[sel] = reflected[sel]

    def blend(self, alpha, colour):
        a = alpha[..., None]
        self.px = self.px * (1 - a) + np.asarray(colour) * a

    def vignette(self):
        d = ((self.xx - W / 2) / W) ** 2 + ((self.yy - H / 2) / H) ** 2
        self.px *= (1 - 0.35 * d)[..., None]

    def image(self):
        return Image.fromarray((np.clip(self.px, 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")


def fractal(rng, n):
    """1-D midpoint-displacement noise in about -1..1."""
    size = 1
    while size < n:
        size *= 2
    pts = np.zeros(size + 1)
    step, scale = size, 1.0
    while step > 1:
        half = step // 2
        for i in range(half, size, step):
            pts[i] = (pts[i - half] + pts[i + half]) / 2 + rng.uniform(-scale, scale)
        step, scale = half, scale * 0.55
    return pts[:n]


def paint(theme, time_index, name):
    rng = np.random.RandomState(seed_of(name))
    top, horizon, sun_col, sun_h, light, night = TIMES[time_index]
    aurora_colours = None
    if theme in ("aurora", "festival"):
        # these are night scenes: the variant picks the sky and the lights' colours
        top, horizon, sun_col, sun_h, light, night = TIMES[4]
        hues = [((0.25, 0.95, 0.60), (0.65, 0.35, 0.95)), ((0.30, 0.85, 0.95), (0.35, 0.95, 0.55)),
                ((0.95, 0.45, 0.70), (0.55, 0.40, 0.98)), ((0.40, 0.98, 0.50), (0.20, 0.60, 0.95)),
                ((0.98, 0.75, 0.35), (0.90, 0.35, 0.60))]
        aurora_colours = hues[time_index]
        top = mix(top, aurora_colours[1], 0.12)
        horizon = mix(horizon, aurora_colours[0], 0.15)
    land = [np.asarray(c) * np.asarray(light) for c in THEMES[theme]]
    c = Canvas(rng)
    horizon_y = H * 0.62
    c.sky(top, horizon, horizon_y)
    if night:
        c.stars(380, horizon_y)
    if aurora_colours:
        c.aurora(*aurora_colours)
    sun_x = W * rng.uniform(0.25, 0.75)
    c.glow(sun_x, horizon_y * sun_h, 26 if night else 38, sun_col, 0.35 if night else 0.55)
    cloud = mix(horizon, (1, 1, 1), 0.6) if not night else mix(top, (0.6, 0.65, 0.8), 0.4)
    c.clouds(5 if theme != "dunes" else 2, H * 0.08, H * 0.42, cloud, 0.55 if not night else 0.25)

    haze = mix(horizon, top, 0.2)
    if theme == "peaks":
        c.ridge(horizon_y - 150, 50, 80, land[0], 0.9, haze, 0.45)
        # snow caps: a lighter band at the top of the far range
        c.ridge(horizon_y - 60, 40, 60, land[1], 0.85, haze, 0.25)
        c.ridge(horizon_y + 60, 30, 40, land[2], 0.8)
        y = c.ridge(horizon_y + 200, 25, 20, land[3], 0.75)
        c.pines(y, 14, 60, land[3] * 0.6)
    elif theme == "dunes":
        c.ridge(horizon_y - 20, 30, 0, land[0], 0.92, haze, 0.35)
        c.ridge(horizon_y + 80, 45, 0, land[1], 0.85)
        c.ridge(horizon_y + 200, 50, 0, land[2], 0.8)
        c.ridge(horizon_y + 330, 40, 0, land[3], 0.75)
    elif theme == "coast":
        c.ridge(horizon_y - 40, 35, 30, land[0], 0.9, haze, 0.4)
        c.ridge(horizon_y - 5, 15, 15, land[1], 0.85, haze, 0.2)
        c.water(int(horizon_y + 12), mix(top, (0.05, 0.3, 0.45), 0.5))
        c.ridge(H - 150, 30, 10, land[3], 0.8)
    elif theme == "forest":
        c.ridge(horizon_y - 60, 40, 25, land[0], 0.9, haze, 0.45)
        y = c.ridge(horizon_y + 20, 30, 15, land[1], 0.85, haze, 0.2)
        c.pines(y, 40, 55, land[1] * 0.85)
        y = c.ridge(horizon_y + 160, 30, 12, land[2], 0.8)
        c.pines(y, 30, 90, land[2] * 0.8)
        y = c.ridge(horizon_y + 300, 25, 10, land[3], 0.75)
        c.pines(y, 12, 150, land[3] * 0.7)
    elif theme == "canyon":
        c.ridge(horizon_y - 80, 20, 50, land[0], 0.9, haze, 0.35)
        c.ridge(horizon_y + 30, 30, 70, land[1], 0.82)
        c.ridge(horizon_y + 170, 25, 60, land[2], 0.78)
        c.ridge(horizon_y + 310, 20, 30, land[3], 0.72)
    else:  # hills, aurora, festival
        c.ridge(horizon_y - 40, 30, 20 if theme == "hills" else 60, land[0], 0.92, haze, 0.4)
        c.ridge(horizon_y + 60, 40, 10, land[1], 0.86)
        y = c.ridge(horizon_y + 190, 45, 8, land[2], 0.8)
        if theme != "hills":
            c.water(int(H - 180), mix(top, (0.1, 0.2, 0.35), 0.5))
        else:
            c.pines(y, 6, 70, land[2] * 0.7)
            c.ridge(horizon_y + 320, 35, 5, land[3], 0.75)
    c.vignette()
    return c.image()


def locked(name):
    """The picture of a landmark not yet open: a misty range and a padlock."""
    rng = np.random.RandomState(seed_of(name))
    c = Canvas(rng)
    c.sky((0.36, 0.40, 0.48), (0.66, 0.68, 0.72), H * 0.62)
    c.ridge(H * 0.55, 40, 40, (0.52, 0.55, 0.60), 0.92)
    c.ridge(H * 0.70, 35, 20, (0.42, 0.45, 0.50), 0.88)
    c.ridge(H * 0.85, 30, 10, (0.33, 0.35, 0.40), 0.85)
    c.vignette()
    cx, cy = W / 2, H * 0.46
    body = (np.abs(c.xx - cx) < 70) & (np.abs(c.yy - (cy + 40)) < 55)
    r = np.sqrt((c.xx - cx) ** 2 + (c.yy - (cy - 15)) ** 2)
    shackle = (r > 34) & (r < 52) & (c.yy < cy - 15 + 2)
    shackle |= (np.abs(np.abs(c.xx - cx) - 43) < 9) & (c.yy >= cy - 15) & (c.yy < cy)
    hole = (np.sqrt((c.xx - cx) ** 2 + (c.yy - (cy + 30)) ** 2) < 12) | \
           ((np.abs(c.xx - cx) < 5) & (c.yy > cy + 30) & (c.yy < cy + 62))
    c.blend((body | shackle).astype(float) * 0.9, (0.92, 0.93, 0.96))
    c.blend((hole & body).astype(float), (0.36, 0.38, 0.44))
    return c.image()


def save_atlas(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    sprites = {}
    for sprite, img in pictures:
        img.save(os.path.join(folder, sprite + ".png"), optimize=True)
        sprites[sprite] = sprite + ".png"
    with open(os.path.join(folder, "atlas.json"), "w", encoding="ascii") as f:
        json.dump({"width": W, "height": H, "sprites": sprites}, f, indent=1)
        f.write("\n")


def main():
    for a, theme in enumerate(ATLASES):
        name = f"bg_{a}"
        save_atlas(os.path.join(IMAGES, name),
                   [(str(i), paint(theme, i, f"{name}/{i}")) for i in range(5)])
        print(name, theme)
    save_atlas(os.path.join(IMAGES, "BGMain"), [("0", paint("hills", 1, "BGMain/0"))])
    save_atlas(os.path.join(IMAGES, "bgevent_0"),
               [(str(i), paint("festival", i, f"bgevent_0/{i}")) for i in range(5)])
    os.makedirs(os.path.join(IMAGES, "Landmarks"), exist_ok=True)
    locked("Landmarks/Locked").save(os.path.join(IMAGES, "Landmarks", "Locked.png"), optimize=True)
    print("BGMain, bgevent_0, Landmarks/Locked")


if __name__ == "__main__":
    main()
