"""Play-field pictures: bricks, paddles, ball, shot, digits and borders."""
import math

from PIL import Image, ImageDraw

from artlib import (BLACK, WHITE, add_noise, bevel, clamp, coverage, darken, dilate, keyed,
                    lighten, mix, scale, text_mask, threshold, vgradient)

# The three brick families, by points: 100, 500, 1000.
FAMILIES = [
    (46, 118, 222),   # 100: azure
    (38, 168, 74),    # 500: emerald
    (232, 170, 28),   # 1000: gold
]
STEEL = (132, 140, 154)

# ---------------------------------------------------------------- bricks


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


# ---------------------------------------------------------------- lit shapes on the field

# Objects that move over the black field are anti-aliased toward black and
# get the white key only where they do not reach at all.
def on_field(rgb, cov):
    """rgb already multiplied by coverage (toward black); white where the
    shape is absent."""
    mask = cov.point(lambda v: 255 if v >= 12 else 0)
    return keyed(rgb, mask, WHITE)


def _shade_rows(img, profile):
    px = img.load()
    for y in range(img.height):
        f = profile[min(len(profile) - 1, y * len(profile) // img.height)]
        for x in range(img.width):
            px[x, y] = scale(px[x, y], f)


def _apply_coverage(rgb, cov):
    return Image.composite(rgb, Image.new("RGB", rgb.size, BLACK), cov)


def _pill_cov(w, h, y0=0, ss=8):
    def paint(d, s):
        d.rounded_rectangle([0, y0 * s, w * s - 1, h * s - 1], radius=(h - y0) * s // 2, fill=255)
    return coverage(w, h, ss, paint)


PADDLE_PROFILE = [1.55, 1.75, 1.45, 1.25, 1.12, 1.04, 1.0, 0.96, 0.9, 0.84, 0.76, 0.68, 0.6,
                  0.52, 0.45]


def paddle(w):
    """A chrome bar with red glowing ends, lit from above."""
    img = Image.new("RGB", (w, 15), (150, 160, 178))
    d = ImageDraw.Draw(img)
    cap = 10
    d.rectangle([0, 0, cap - 1, 14], fill=(200, 48, 36))
    d.rectangle([w - cap, 0, w - 1, 14], fill=(200, 48, 36))
    d.line([(cap, 0), (cap, 14)], fill=(60, 64, 76))
    d.line([(w - cap - 1, 0), (w - cap - 1, 14)], fill=(60, 64, 76))
    d.line([(cap + 1, 0), (cap + 1, 14)], fill=(210, 216, 228))
    # Grip lines in the middle.
    mid = w // 2
    for x in (mid - 4, mid, mid + 4):
        d.line([(x, 4), (x, 10)], fill=(96, 104, 120))
        d.line([(x + 1, 4), (x + 1, 10)], fill=(200, 206, 220))
    _shade_rows(img, PADDLE_PROFILE)
    cov = _pill_cov(w, 15)
    return on_field(_apply_coverage(img, cov), cov)


def _chrome_body(w, y0):
    """The chrome middle of a paddle, rows y0 to 14, before shading."""
    img = Image.new("RGB", (w, 15), (150, 160, 178))
    d = ImageDraw.Draw(img)
    mid = w // 2
    for x in (mid - 4, mid, mid + 4):
        d.line([(x, y0 + 4), (x, 10)], fill=(96, 104, 120))
        d.line([(x + 1, y0 + 4), (x + 1, 10)], fill=(200, 206, 220))
    return img, d


def shooting_paddle(w):
    """The chrome bar with yellow and black warning ends and a red twin
    cannon in the middle, where the shots leave from."""
    body_top = 4
    img, d = _chrome_body(w, body_top)
    px = img.load()
    for end in (0, w - 13):
        for x in range(end, end + 13):
            for y in range(15):
                on = ((x + y) // 3) % 2 == 0
                px[x, y] = (250, 200, 40) if on else (46, 42, 36)
    d.line([(13, 0), (13, 14)], fill=(60, 64, 76))
    d.line([(w - 14, 0), (w - 14, 14)], fill=(60, 64, 76))
    _shade_rows(img, [1.0] * body_top + [0.6] + PADDLE_PROFILE[2:12])
    body_cov = _pill_cov(w, 15, body_top)
    out = _apply_coverage(img, body_cov)

    ss = 8
    mid = w / 2

    def turret(d, s):
        d.ellipse([(mid - 9) * s, 2 * s, (mid + 9) * s, 13 * s], fill=255)

    def barrels(d, s):
        for bx in (mid - 5.5, mid + 2.5):
            d.rectangle([bx * s, 0, (bx + 3) * s - 1, 8 * s], fill=255)

    t_cov = coverage(w, 15, ss, turret)
    b_cov = coverage(w, 15, ss, barrels)
    turret_rgb = Image.new("RGB", (w, 15), (200, 56, 36))
    _shade_rows(turret_rgb, [1.5, 1.5, 1.5, 1.35, 1.2, 1.05, 0.95, 0.85, 0.75, 0.65, 0.55, 0.5,
                             0.45, 0.4, 0.4])
    barrel_rgb = Image.new("RGB", (w, 15), (150, 158, 174))
    bp = barrel_rgb.load()
    for x in range(w):
        f = (1.2, 1.0, 0.62)[int(x - (mid - 5.5)) % 3] if x >= mid - 6 else 1.0
        for y in range(15):
            bp[x, y] = (255, 224, 96) if y <= 1 else scale((150, 158, 174), f)
    out = Image.composite(turret_rgb, out, t_cov)
    out = Image.composite(barrel_rgb, out, b_cov)
    union = body_cov.copy()
    up, tp, bpx = union.load(), t_cov.load(), b_cov.load()
    for y in range(15):
        for x in range(w):
            up[x, y] = max(up[x, y], tp[x, y], bpx[x, y])
    return on_field(out, union)


def paddle_sheet(maker):
    sheet = Image.new("RGB", (225, 15), WHITE)
    for x, w in ((0, 50), (50, 75), (125, 100)):
        sheet.paste(maker(w), (x, 0))
    return sheet


def ball():
    """A polished steel sphere with a blue tint, light from the top left."""
    ss, r, c = 6, 5.9, 6.0
    lx, ly, lz = -0.5, -0.62, 0.6
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / n, ly / n, lz / n
    hx, hy, hz = lx, ly, lz + 1
    n = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / n, hy / n, hz / n
    base = (170, 196, 236)
    img = Image.new("RGB", (12, 12), BLACK)
    cov = Image.new("L", (12, 12), 0)
    for py in range(12):
        for px_ in range(12):
            acc = [0.0, 0.0, 0.0]
            inside = 0
            for sy in range(ss):
                for sx in range(ss):
                    x = (px_ + (sx + 0.5) / ss - c) / r
                    y = (py + (sy + 0.5) / ss - c) / r
                    d2 = x * x + y * y
                    if d2 > 1:
                        continue
                    z = math.sqrt(1 - d2)
                    diff = max(0.0, x * lx + y * ly + z * lz)
                    specular = max(0.0, x * hx + y * hy + z * hz) ** 24
                    rim = 0.35 * max(0.0, y) * (1 - z)   # light bounced from below
                    for i in range(3):
                        acc[i] += base[i] * (0.34 + 0.82 * diff + rim) + 255 * 0.9 * specular
                    inside += 1
            total = ss * ss
            img.putpixel((px_, py), tuple(clamp(a / total) for a in acc))
            cov.putpixel((px_, py), clamp(255 * inside / total))
    return on_field(img, cov)


# The shot's colours from its core to its rim: white hot, yellow, orange
# and a hot red to the very edge. The red rim is what keeps the bolt
# readable in front of the bright gold and steel bricks, and unlike a dark
# outline it still shows on the black field, so the bolt looks its full size.
SHOT_RINGS = [(0.0, (255, 255, 246)), (0.4, (255, 250, 200)), (0.64, (255, 224, 48)),
              (0.78, (255, 120, 24)), (0.89, (230, 32, 30)), (1.0, (90, 6, 18))]


def _ring_colour(e):
    for (e0, c0), (e1, c1) in zip(SHOT_RINGS, SHOT_RINGS[1:]):
        if e <= e1:
            return mix(c0, c1, (e - e0) / (e1 - e0))
    return SHOT_RINGS[-1][1]


def shot():
    """A bright plasma bolt filling the 10 x 10 cell: a drop pointed upward,
    the way it flies, white hot in the core."""
    ss = 8
    cx, cy = 5.0, 6.0
    half_width, up, down = 5.2, 6.1, 4.0
    img = Image.new("RGB", (10, 10), BLACK)
    cov = Image.new("L", (10, 10), 0)
    for py in range(10):
        for px_ in range(10):
            acc = [0.0, 0.0, 0.0]
            inside = 0
            for sy in range(ss):
                for sx in range(ss):
                    dx = px_ + (sx + 0.5) / ss - cx
                    dy = py + (sy + 0.5) / ss - cy
                    # Narrower toward the point above, round below.
                    w = half_width * (1 + dy / up * 0.55) if dy < 0 else half_width
                    e = math.sqrt((dx / w) ** 2 + (dy / (up if dy < 0 else down)) ** 2)
                    if e > 1:
                        continue
                    col = _ring_colour(e)
                    for i in range(3):
                        acc[i] += col[i]
                    inside += 1
            total = ss * ss
            img.putpixel((px_, py), tuple(clamp(a / total) for a in acc))
            cov.putpixel((px_, py), clamp(255 * inside / total))
    return on_field(img, cov)


# ---------------------------------------------------------------- digits

DIGIT_OUTLINE = (120, 52, 8)


def digits():
    """Ten 16 x 23 digits, gold over orange with a brown rim, hard-edged
    against the black key so that no dark fringe shows on the panel. The
    condensed face at 23 pixels keeps every rim off its cell's outer
    columns, so neighbours in the score stand apart, and its zero is a
    plain oval: a dotted zero shows as a speck in a long row of zeros."""
    sheet = Image.new("RGB", (160, 23), BLACK)
    mask = Image.new("L", (160, 23), 0)
    fill = vgradient(16, 23, [(0.0, (255, 250, 200)), (0.35, (255, 214, 70)),
                              (0.7, (255, 150, 30)), (1.0, (230, 96, 20))])
    for dgt in range(10):
        glyph = threshold(text_mask(16, 23, str(dgt), "condbold", 23, (8, 11.5), ss=6), 120)
        rim = dilate(glyph, 1)
        cell = Image.new("RGB", (16, 23), DIGIT_OUTLINE)
        cell = Image.composite(fill, cell, glyph)
        sheet.paste(cell, (16 * dgt, 0))
        mask.paste(rim, (16 * dgt, 0))
    return keyed(sheet, mask, BLACK)


# ---------------------------------------------------------------- borders

BEAM = (92, 104, 126)
BEAM_PROFILE = [1.75, 1.45, 1.2, 1.02, 0.86, 0.66, 0.42]


def _beam(length, horizontal, seed):
    """A 7-pixel steel beam, lit from the top left, with rivets."""
    w, h = (length, 7) if horizontal else (7, length)
    img = Image.new("RGB", (w, h), BEAM)
    img = add_noise(img, seed, 6)
    px = img.load()
    for y in range(h):
        for x in range(w):
            f = BEAM_PROFILE[y if horizontal else x]
            px[x, y] = scale(px[x, y], f)
    d = ImageDraw.Draw(img)
    for p in range(24, length - 10, 48):
        cx, cy = (p, 3) if horizontal else (3, p)
        d.rectangle([cx - 1, cy - 1, cx + 1, cy + 1], fill=(150, 160, 178))
        d.point([(cx - 1, cy - 1), (cx, cy - 1), (cx - 1, cy)], fill=(230, 236, 246))
        d.point([(cx + 1, cy + 1)], fill=(50, 56, 70))
    return img


def _joint(img, x, y):
    """A bolted square plate where two beams meet."""
    d = ImageDraw.Draw(img)
    d.rectangle([x, y, x + 6, y + 6], fill=(118, 130, 152))
    bevel(d, (x, y, x + 6, y + 6), (226, 232, 244), (40, 46, 60), 1)
    bevel(d, (x + 1, y + 1, x + 5, y + 5), (170, 180, 198), (74, 82, 100), 1)
    d.rectangle([x + 2, y + 2, x + 4, y + 4], fill=(196, 150, 60))
    d.point([(x + 2, y + 2), (x + 3, y + 2), (x + 2, y + 3)], fill=(255, 226, 140))
    d.point([(x + 4, y + 4)], fill=(110, 76, 20))


def _opaque(img):
    return keyed(img, Image.new("L", img.size, 255), WHITE)


def borders():
    left = _beam(600, False, 201)
    _joint(left, 0, 593)
    right = _beam(600, False, 202)
    middle = _beam(586, False, 203)
    top = _beam(800, True, 204)
    for x in (0, 607, 793):
        _joint(top, x, 0)
    bottom = _beam(193, True, 205)
    for x in (0, 186):
        _joint(bottom, x, 0)
    return {
        "BordureGauche.bmp": _opaque(left),
        "BordureDroite.bmp": _opaque(right),
        "BordureMilieu.bmp": _opaque(middle),
        "BordureHaut.bmp": _opaque(top),
        "BordureBas.bmp": _opaque(bottom),
    }
