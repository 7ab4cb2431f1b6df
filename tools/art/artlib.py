"""Drawing helpers shared by every picture of the game.

Everything here is deterministic: noise comes from seeded random generators,
and Pillow's drawing, resampling and encoders give the same bytes each run,
with Debian 12's Pillow 9.4 as with Debian 13's 11.1 (texts go through
draw_text for that).
"""
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "sans": "DejaVuSans.ttf",
    "bold": "DejaVuSans-Bold.ttf",
    "cond": "DejaVuSansCondensed.ttf",
    "condbold": "DejaVuSansCondensed-Bold.ttf",
    "serifbold": "DejaVuSerif-Bold.ttf",
}

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# A pixel next to the key whose every channel lies this close to the key
# shows as a halo; the generator refuses to write such a picture.
NEAR_KEY = 48

_font_cache = {}


def font(name, size):
    key = (name, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(os.path.join(FONT_DIR, FONTS[name]), size)
    return _font_cache[key]


# ---------------------------------------------------------------- colours

def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(round(v))


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def scale(c, f):
    return tuple(clamp(v * f) for v in c)


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, BLACK, t)


# ---------------------------------------------------------------- noise

def noise_layer(w, h, seed, amplitude):
    """A grey 'L' image centred on 128 with uniform noise of +-amplitude."""
    rng = random.Random(seed)
    data = bytes(clamp(128 + rng.randint(-amplitude, amplitude)) for _ in range(w * h))
    return Image.frombytes("L", (w, h), data)


def add_noise(img, seed, amplitude):
    """Adds the same grey noise to the three channels (texture and dither)."""
    n = noise_layer(img.width, img.height, seed, amplitude)
    return ImageChops.add(img, Image.merge("RGB", (n, n, n)), 1.0, -128)


def vgradient(w, h, stops):
    """Vertical gradient through (position 0..1, colour) stops."""
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        if t <= stops[0][0]:
            t = stops[0][0]
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                c = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
        else:
            c = stops[-1][1]
        for x in range(w):
            px[x, y] = c
    return img


# ---------------------------------------------------------------- shapes

def bevel(draw, box, light, dark, width=2):
    """Raised frame: light on top and left, dark on bottom and right."""
    x0, y0, x1, y1 = box
    for i in range(width):
        draw.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=light)
        draw.line([(x0 + i + 1, y1 - i), (x1 - i, y1 - i), (x1 - i, y0 + i + 1)], fill=dark)


def coverage(w, h, ss, paint):
    """Anti-aliased coverage ('L', w x h) of what paint(draw, ss) fills
    with 255 on a canvas ss times larger."""
    big = Image.new("L", (w * ss, h * ss), 0)
    paint(ImageDraw.Draw(big), ss)
    return big.resize((w, h), Image.BOX)


def threshold(mask, level=128):
    return mask.point(lambda v: 255 if v >= level else 0)


def dilate(mask, radius):
    for _ in range(radius):
        mask = mask.filter(ImageFilter.MaxFilter(3))
    return mask


def erode(mask, radius):
    """Shrinks a shape by radius pixels, from the picture's edges too: the
    filter alone repeats the edge rows, so a shape touching the edge would
    keep its full size there and lose its rim and bevel along that side."""
    framed = Image.new("L", (mask.width + 2 * radius, mask.height + 2 * radius), 0)
    framed.paste(mask, (radius, radius))
    for _ in range(radius):
        framed = framed.filter(ImageFilter.MinFilter(3))
    return framed.crop((radius, radius, radius + mask.width, radius + mask.height))


# ---------------------------------------------------------------- text

# The ligatures the shaper makes of DejaVu's f pairs, longest first: drawn
# glyph by glyph, a text names them itself ("Affichage" keeps its ffi).
LIGATURES = (("ffi", "\ufb03"), ("ffl", "\ufb04"), ("ff", "\ufb00"), ("fi", "\ufb01"),
             ("fl", "\ufb02"))


def _glyph_coverage(xy, text, fnt, anchor, stroke_width):
    """The coverage of a text laid out at xy, each glyph rendered alone and
    the glyphs joined by their larger coverage; returns the mask and the
    picture point of its top-left corner."""
    for letters, ligature in LIGATURES:
        text = text.replace(letters, ligature)
    left, top, right, bottom = fnt.getbbox(text, anchor=anchor, stroke_width=stroke_width)
    base = fnt.getbbox(text, anchor="ls", stroke_width=stroke_width)
    # The anchor is whole pixels from the baseline's left end.
    ox, oy = left - base[0], top - base[1]
    x0, y0 = math.floor(xy[0]) + left - 2, math.floor(xy[1]) + top - 2
    joined = Image.new("L", (right - left + 4, bottom - top + 4), 0)
    for i, ch in enumerate(text):
        if ch.isspace():
            continue
        # The pen before a glyph, kerning with the one before it included.
        pen = fnt.getlength(text[:i + 1]) - fnt.getlength(ch)
        alone = Image.new("L", joined.size, 0)
        ImageDraw.Draw(alone).text((xy[0] - x0 + ox + pen, xy[1] - y0 + oy), ch, fill=255,
                                   font=fnt, anchor="ls", stroke_width=stroke_width)
        joined = ImageChops.lighter(joined, alone)
    return joined, (x0, y0)


def draw_text(draw, xy, text, fnt, fill, anchor="la", stroke_width=0, stroke_fill=None):
    """ImageDraw.text with the glyphs joined where their edges overlap (a
    stroked title, a tight pair such as "ra" in a small text) by the larger
    coverage of the two. Pillow 10.2 changed its own join to one glyph laid
    over the other, which moved such pixels by up to a quarter of full
    coverage; joined here, every Pillow draws the same text."""
    if stroke_width:
        mask, at = _glyph_coverage(xy, text, fnt, anchor, stroke_width)
        draw.bitmap(at, mask, fill=fill if stroke_fill is None else stroke_fill)
    mask, at = _glyph_coverage(xy, text, fnt, anchor, 0)
    draw.bitmap(at, mask, fill=fill)


def text_mask(w, h, text, fnt_name, size, pos, ss=4, anchor="mm", stroke=0):
    """Coverage of a text drawn ss times larger; pos is in final pixels."""
    big_font = font(fnt_name, size * ss)

    def paint(d, s):
        draw_text(d, (pos[0] * s, pos[1] * s), text, big_font, 255, anchor, stroke * s)

    return coverage(w, h, ss, paint)


def text_size(text, fnt_name, size):
    box = font(fnt_name, size).getbbox(text)
    return box[2] - box[0], box[3] - box[1]


# ---------------------------------------------------------------- colour keys

def keyed(rgb, mask, key):
    """Key colour wherever mask is 0, rgb elsewhere; a shape pixel that
    happens to equal the key is moved one step off it, so that it stays
    visible."""
    rgb = rgb.convert("RGB").copy()
    px = rgb.load()
    mp = mask.load()
    nudge = (254, 254, 254) if key == WHITE else (1, 1, 1)
    for y in range(rgb.height):
        for x in range(rgb.width):
            if mp[x, y] and px[x, y] == key:
                px[x, y] = nudge
    solid = Image.new("RGB", rgb.size, key)
    return Image.composite(rgb, solid, mask)


def halo_pixels(img, key, tolerance=NEAR_KEY):
    """Pixels that are not the key but lie within tolerance of it on every
    channel and touch a key pixel (8-neighbourhood)."""
    px = img.load()
    w, h = img.size
    found = []
    for y in range(h):
        for x in range(w):
            c = px[x, y]
            if c == key or max(abs(c[i] - key[i]) for i in range(3)) > tolerance:
                continue
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < w and 0 <= ny < h and px[nx, ny] == key:
                        found.append((x, y))
                        break
                else:
                    continue
                break
    return found


# ---------------------------------------------------------------- saving

def save_bmp(img, path):
    img.convert("RGB").save(path, "BMP")


def save_jpeg(img, path, quality=95):
    img.convert("RGB").save(path, "JPEG", quality=quality, subsampling=0, optimize=False)


# ---------------------------------------------------------------- display text

def styled_text(text, fnt_name, size, stops, rim, rim_width, margin=4, ss=4, depth=0,
                depth_colour=None, hard=False):
    """A text with a vertical gradient fill, a rim of rim_width pixels and
    optionally an extrusion of depth pixels down and right.
    Returns (rgb, mask); with hard=True the mask is only 0 or 255 and the
    colours at its edge are the rim's, so it can take a colour key."""
    f = font(fnt_name, size)
    x0, y0, x1, y1 = f.getbbox(text, anchor="ls")
    pad = margin + rim_width
    w = x1 - x0 + 2 * pad + depth
    h = y1 - y0 + 2 * pad + depth
    origin = (pad - x0, pad - y0)
    big = font(fnt_name, size * ss)

    def glyph_cov(stroke):
        def paint(d, s):
            draw_text(d, (origin[0] * s, origin[1] * s), text, big, 255, "ls", stroke * s)
        return coverage(w, h, ss, paint)

    inner = glyph_cov(0)
    outer = glyph_cov(rim_width) if rim_width else inner
    if hard:
        inner, outer = threshold(inner), threshold(outer)
    fill = vgradient(w, h, [(min(1.0, max(0.0, (p * (y1 - y0) + pad) / h)), c) for p, c in stops])
    rgb = Image.new("RGB", (w, h), rim)
    mask = outer
    if depth:
        dc = depth_colour or darken(rim, 0.3)
        ext = Image.new("L", (w, h), 0)
        for i in range(1, depth + 1):
            ext = ImageChops.lighter(ext, ImageChops.offset(outer, i, i))
        shade = Image.new("RGB", (w, h), dc)
        rgb = Image.composite(shade, rgb, ImageChops.subtract(ext, outer))
        mask = ImageChops.lighter(outer, ext)
    rgb = Image.composite(fill, rgb, inner)
    return rgb, mask


def paste_soft(dest, rgb, mask, pos, shadow=None, shadow_offset=(3, 3)):
    """Blends a styled text onto an opaque picture, with a soft shadow."""
    if shadow is not None:
        blur = mask.filter(ImageFilter.GaussianBlur(2))
        dest.paste(Image.new("RGB", rgb.size, shadow),
                   (pos[0] + shadow_offset[0], pos[1] + shadow_offset[1]),
                   blur.point(lambda v: v * 3 // 4))
    dest.paste(rgb, pos, mask)
