"""The frame of the play: the steel borders around the field and the panel,
and the digits of the panel's counters."""
from PIL import Image, ImageDraw

from artlib import (BLACK, WHITE, add_noise, bevel, dilate, keyed, scale, text_mask, threshold,
                    vgradient)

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
