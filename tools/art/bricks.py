"""The brick sheet: three families of points, each at three armours, and
the indestructible steel brick."""
from PIL import Image, ImageDraw

from artlib import BLACK, add_noise, bevel, darken, lighten, scale

# The three brick families, by points: 100, 500, 1000.
FAMILIES = [
    (46, 118, 222),   # 100: azure
    (38, 168, 74),    # 500: emerald
    (232, 170, 28),   # 1000: gold
]
STEEL = (132, 140, 154)


def _rivet(draw, cx, cy, face):
    """A 3 x 3 stud lit from the top left, with a shadow below right."""
    draw.point([(cx + 1, cy + 2), (cx + 2, cy + 1), (cx + 2, cy + 2)], fill=darken(face, 0.65))
    draw.rectangle([cx - 1, cy - 1, cx + 1, cy + 1], fill=lighten(face, 0.25))
    draw.point([(cx - 1, cy - 1), (cx, cy - 1), (cx - 1, cy)], fill=lighten(face, 0.75))
    draw.point([(cx + 1, cy + 1)], fill=darken(face, 0.35))


def _brick_body(base, seed):
    """A plain bevelled brick, lit from the top left, with a dark joint."""
    img = Image.new("RGB", (50, 30), base)
    img = add_noise(img, seed, 7)
    d = ImageDraw.Draw(img)
    # A soft sheen on the upper face, a shade on the lower.
    face = img.load()
    for y in range(30):
        f = 1.10 if 4 <= y <= 10 else 0.93 if y >= 21 else 1.0
        for x in range(50):
            face[x, y] = scale(face[x, y], f)
    d.rectangle([0, 0, 49, 29], outline=darken(base, 0.75))
    bevel(d, (1, 1, 48, 28), lighten(base, 0.6), darken(base, 0.55), 1)
    bevel(d, (2, 2, 47, 27), lighten(base, 0.38), darken(base, 0.38), 1)
    bevel(d, (3, 3, 46, 26), lighten(base, 0.16), darken(base, 0.2), 1)
    # A glint where the light strikes the top-left corner.
    d.line([(4, 4), (15, 4)], fill=lighten(base, 0.5))
    d.line([(4, 5), (4, 9)], fill=lighten(base, 0.4))
    d.line([(16, 4), (21, 4)], fill=lighten(base, 0.3))
    return img, d


def brick(base, armour, seed):
    """armour 0: one hit left; 1: two hits, a riveted plate; 2: three hits,
    a deeper colour, a heavier plate, four rivets and a central boss."""
    if armour == 2:
        base = darken(base, 0.3)
    img, d = _brick_body(base, seed)
    if armour >= 1:
        plate = lighten(base, 0.1) if armour == 1 else darken(base, 0.05)
        box = (9, 7, 40, 22)
        d.rectangle(box, fill=plate)
        d.rectangle([box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1], outline=darken(base, 0.6))
        bevel(d, box, lighten(plate, 0.55), darken(plate, 0.5), 1)
        bevel(d, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1),
              lighten(plate, 0.25), darken(plate, 0.25), 1)
        _rivet(d, 5, 14, base)
        _rivet(d, 44, 14, base)
    if armour == 2:
        for cx, cy in ((5, 6), (44, 6), (5, 23), (44, 23)):
            _rivet(d, cx, cy, base)
        # A raised diamond boss in the middle of the plate.
        cx, cy = 24, 14
        d.polygon([(cx, cy - 5), (cx + 8, cy), (cx, cy + 5), (cx - 8, cy)], fill=darken(base, 0.45))
        d.polygon([(cx, cy - 4), (cx + 6, cy), (cx, cy + 4), (cx - 6, cy)], fill=lighten(base, 0.2))
        d.line([(cx - 6, cy), (cx, cy - 4), (cx + 6, cy)], fill=lighten(base, 0.7))
    return img


def metal_brick(seed):
    """The indestructible brick: a bolted steel plate with a tread pattern."""
    img = Image.new("RGB", (50, 30), STEEL)
    d = ImageDraw.Draw(img)
    # Diamond tread: short raised diagonal ridges.
    for row, y in enumerate(range(6, 25, 6)):
        for x in range(6 + (row % 2) * 5, 44, 10):
            if row % 2 == 0:
                d.line([(x, y + 2), (x + 3, y - 1)], fill=lighten(STEEL, 0.55))
                d.line([(x + 1, y + 2), (x + 4, y - 1)], fill=darken(STEEL, 0.4))
            else:
                d.line([(x, y - 1), (x + 3, y + 2)], fill=lighten(STEEL, 0.55))
                d.line([(x + 1, y - 1), (x + 4, y + 2)], fill=darken(STEEL, 0.4))
    img = add_noise(img, seed, 10)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 49, 29], outline=(24, 26, 30))
    bevel(d, (1, 1, 48, 28), (236, 240, 246), (52, 56, 64), 1)
    bevel(d, (2, 2, 47, 27), (200, 206, 214), (78, 82, 92), 1)
    bevel(d, (3, 3, 46, 26), (168, 174, 184), (100, 106, 116), 1)
    d.rectangle([4, 4, 45, 25], outline=darken(STEEL, 0.35))
    # Hexagonal bolt heads in the corners.
    for cx, cy in ((8, 8), (41, 8), (8, 21), (41, 21)):
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=(60, 64, 72))
        d.ellipse([cx - 2, cy - 2, cx + 2, cy + 2], fill=(196, 202, 212))
        d.point([(cx - 1, cy - 1), (cx, cy - 2)], fill=(250, 250, 252))
        d.line([(cx - 1, cy + 1), (cx + 1, cy - 1)], fill=(90, 94, 104))
    return img


def brick_sheet():
    sheet = Image.new("RGB", (550, 30), BLACK)
    for family, base in enumerate(FAMILIES):
        for armour in range(3):
            t = 1 + family * 3 + armour
            sheet.paste(brick(base, armour, 100 + t), (50 * t, 0))
    sheet.paste(metal_brick(110), (500, 0))
    return sheet
