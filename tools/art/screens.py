"""Full-screen pictures: the menu background, the three waiting screens and
the pause panel. All are opaque JPEGs; texture and noise break up the
gradients so that the 16-bit display does not band them."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from artlib import (add_noise, bevel, clamp, darken, draw_text, font, lighten, paste_soft,
                    styled_text)

GOLD = [(0.0, (255, 252, 214)), (0.45, (255, 210, 70)), (1.0, (226, 110, 20))]
ICE = [(0.0, (246, 252, 255)), (0.5, (150, 206, 255)), (1.0, (60, 120, 230))]
BLOOD = [(0.0, (255, 226, 210)), (0.45, (255, 96, 70)), (1.0, (170, 20, 20))]
LEAF = [(0.0, (244, 255, 230)), (0.5, (140, 236, 120)), (1.0, (30, 150, 60))]


def brick_wall(bricks, seed, brightness, tint=None):
    """An 800 x 600 wall of dim bricks from the game's own sheet, rows
    staggered, some bricks missing as if knocked out."""
    rng = random.Random(seed)
    wall = Image.new("RGB", (800, 600), (6, 7, 12))
    cells = [bricks.crop((50 * t, 0, 50 * t + 50, 30)) for t in range(11)]
    for row in range(20):
        off = -25 if row % 2 else 0
        for col in range(17):
            if rng.random() < 0.16:
                continue
            t = rng.choice([1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10])
            wall.paste(cells[t], (off + 50 * col, 30 * row))
    wall = wall.point(lambda v: clamp(v * brightness))
    if tint is not None:
        wall = Image.blend(wall, Image.new("RGB", wall.size, tint), 0.35)
    return add_noise(wall, seed + 1, 5)


def vignette(img, strength, cx=400, cy=300):
    """Darkens toward the picture's edges; the wall texture and the noise
    hide the steps that 16 bits per pixel would show."""
    shade = Image.new("L", img.size)
    px = shade.load()
    rmax = math.hypot(cx, cy)
    for y in range(img.height):
        for x in range(img.width):
            r = math.hypot(x - cx, y - cy) / rmax
            px[x, y] = clamp(255 * (1 - strength * r * r))
    return Image.composite(img, Image.new("RGB", img.size, (0, 0, 0)), shade)


def framed_plate(img, box, base, seed):
    """A raised, bevelled metal plate with a gold inner rim."""
    x0, y0, x1, y1 = box
    part = add_noise(Image.new("RGB", (x1 - x0 + 1, y1 - y0 + 1), base), seed, 6)
    img.paste(part, (x0, y0))
    d = ImageDraw.Draw(img)
    d.rectangle(box, outline=(8, 8, 12))
    bevel(d, (x0 + 1, y0 + 1, x1 - 1, y1 - 1), lighten(base, 0.5), darken(base, 0.6), 2)
    bevel(d, (x0 + 3, y0 + 3, x1 - 3, y1 - 3), lighten(base, 0.25), darken(base, 0.35), 2)
    d.rectangle((x0 + 9, y0 + 9, x1 - 9, y1 - 9), outline=(150, 104, 30))
    d.rectangle((x0 + 10, y0 + 10, x1 - 10, y1 - 10), outline=(250, 206, 96))
    d.rectangle((x0 + 11, y0 + 11, x1 - 11, y1 - 11), outline=darken(base, 0.4))
    for cx, cy in ((x0 + 6, y0 + 6), (x1 - 6, y0 + 6), (x0 + 6, y1 - 6), (x1 - 6, y1 - 6)):
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=(60, 64, 72))
        d.ellipse([cx - 2, cy - 2, cx + 2, cy + 2], fill=(196, 202, 212))
        d.point([(cx - 1, cy - 1)], fill=(250, 250, 252))


def centre_text(img, text, fnt, size, stops, rim, y, rim_width=3, shadow=(0, 0, 0)):
    rgb, mask = styled_text(text, fnt, size, stops, rim, rim_width)
    paste_soft(img, rgb, mask, ((img.width - rgb.width) // 2, y - rgb.height // 2), shadow)


def hint(img, text, y, colour=(226, 232, 244), size=22):
    d = ImageDraw.Draw(img)
    f = font("bold", size)
    draw_text(d, (img.width // 2 + 2, y + 2), text, f, (4, 5, 8), "mm")
    draw_text(d, (img.width // 2, y), text, f, colour, "mm")


def key_hint(img, before, key, after, y, size=22):
    """'before [key] after', centred, the key drawn as a keyboard cap."""
    d = ImageDraw.Draw(img)
    f = font("bold", size)
    kf = font("condbold", size - 2)
    wb = d.textlength(before, font=f)
    wk = max(d.textlength(key, font=kf) + size, size * 3 // 2)
    wa = d.textlength(after, font=f)
    gap = size // 2
    x = int((img.width - (wb + gap + wk + gap + wa)) / 2)
    for dx, col in ((2, (4, 5, 8)), (0, (226, 232, 244))):
        draw_text(d, (x + dx, y + dx), before, f, col, "lm")
    kx = int(x + wb + gap)
    box = (kx, y - size * 3 // 4, kx + int(wk), y + size * 3 // 4)
    d.rectangle((box[0] + 2, box[1] + 3, box[2] + 2, box[3] + 3), fill=(4, 5, 8))
    d.rectangle(box, fill=(214, 218, 228))
    bevel(d, box, (252, 252, 254), (104, 110, 126), 2)
    draw_text(d, (kx + wk / 2, y), key, kf, (26, 30, 44), "mm")
    ax = int(kx + wk + gap)
    for dx, col in ((2, (4, 5, 8)), (0, (226, 232, 244))):
        draw_text(d, (ax + dx, y + dx), after, f, col, "lm")


def menu_background(bricks):
    img = vignette(brick_wall(bricks, 401, 0.30, (10, 16, 40)), 0.55, 400, 330)
    # A dark band behind the column of buttons keeps their edges clear.
    band = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(band)
    d.rounded_rectangle([150, 80, 650, 590], radius=30, fill=110)
    band = band.filter(ImageFilter.GaussianBlur(24))
    img = Image.composite(Image.new("RGB", img.size, (4, 6, 14)), img, band)
    return add_noise(img, 402, 4)


def next_level_screen(bricks):
    img = vignette(brick_wall(bricks, 411, 0.32, (10, 20, 50)), 0.6)
    framed_plate(img, (110, 170, 690, 430), (40, 50, 78), 412)
    centre_text(img, "Niveau terminé !", "bold", 52, GOLD, (110, 50, 8), 250)
    hint(img, "Bravo, le mur est tombé.", 318)
    key_hint(img, "Appuyez sur", "Espace", "pour continuer", 378)
    return img


def victory_screen(bricks):
    img = vignette(brick_wall(bricks, 421, 0.34, (40, 34, 6)), 0.6)
    rng = random.Random(422)
    d = ImageDraw.Draw(img)
    for _ in range(90):
        x, y = rng.randint(10, 790), rng.randint(10, 590)
        c = rng.choice([(255, 230, 120), (255, 255, 230), (140, 255, 170), (140, 200, 255)])
        r = rng.choice([1, 1, 2, 3])
        d.line([(x - r * 2, y), (x + r * 2, y)], fill=c)
        d.line([(x, y - r * 2), (x, y + r * 2)], fill=c)
    framed_plate(img, (90, 150, 710, 450), (36, 66, 50), 423)
    centre_text(img, "Victoire !", "bold", 80, GOLD, (110, 50, 8), 240)
    hint(img, "Les dix niveaux sont terminés.", 320, (210, 255, 214))
    key_hint(img, "Appuyez sur", "Échap", "pour revenir au menu", 392)
    return img


def defeat_screen(bricks):
    img = vignette(brick_wall(bricks, 431, 0.26, (60, 4, 4)), 0.7)
    framed_plate(img, (110, 170, 690, 430), (70, 30, 32), 432)
    centre_text(img, "Partie perdue", "bold", 64, BLOOD, (70, 6, 6), 250)
    hint(img, "Plus aucune vie en réserve.", 318, (255, 210, 200))
    key_hint(img, "Appuyez sur", "Échap", "pour revenir au menu", 378)
    return img


def pause_panel():
    img = Image.new("RGB", (400, 200), (0, 0, 0))
    framed_plate(img, (0, 0, 399, 199), (38, 48, 74), 441)
    centre_text(img, "Pause", "bold", 62, ICE, (14, 30, 90), 78)
    key_hint(img, "Appuyez sur", "P", "pour reprendre", 148, 19)
    return img
