"""The falling capsules: the bonuses with chrome caps, the penalties with
dark caps and warning notches, each in the colours of its row of the game's
capsule table and with a pixel sign of its own."""
from PIL import Image

from artlib import BLACK, coverage, darken, lighten, scale
from capsule_table import CAPSULES

RIGHT = ["#..", "##.", "###", "##.", "#.."]
LEFT = ["..#", ".##", "###", ".##", "..#"]
BALL = [".###.", "#ww##", "#w###", "####d", ".#dd."]
DIGITS = {
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    "0": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "5": ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    "K": ["#..#", "#.#.", "##..", "##..", "#.#.", "#..#", "#..#"],
}
HEART = [".##...##.", "#ww#.####", "#w#######", "#########", ".#######.", "..#####..",
         "...###..."]
PLUS = ["..#..", "..#..", "#####", "..#..", "..#.."]
# Two bold arrows, one each way: the paddle now goes against the mouse.
REVERSE = ["......#....", "#########..", "##########.", "#########..", "......#....",
           "...........", "....#......", "..#########", ".##########", "..#########",
           "....#......"]
BOLT_UP = ["..#..", ".###.", "##w##", "..#..", "..#..", "..#..", "..#.."]


def row_join(*parts, gap=1):
    """Places glyphs side by side, centred vertically, gap columns apart."""
    h = max(len(p) for p in parts)
    out = [""] * h
    for i, p in enumerate(parts):
        top = (h - len(p)) // 2
        width = len(p[0])
        for y in range(h):
            line = p[y - top] if top <= y < top + len(p) else "." * width
            out[y] += ("." * gap if i else "") + line
    return out


def bar(w, h=5):
    return ["." * w] + ["#" * w] * (h - 2) + ["." * w]


def text(s):
    return row_join(*[DIGITS[c] for c in s])


HOURGLASS = ["#######", ".#www#.", "..###..", "...#...", "..#w#..", ".#####.", "#######"]
FAST_FORWARD = ["#...#...", "##..##..", "###.###.", "########", "###.###.", "##..##..",
                "#...#..."]

# The sign of each kind, by the kind's name in the game's table: a whole
# shape of its own, so that two capsules differ at a glance even where
# their colours are near.
SIGNS = {
    "Points1000": text("1K"),
    "Points5000": text("5K"),
    "Points10000": text("10K"),
    "ExtraLife": HEART,
    "WiderPaddle": row_join(LEFT, bar(7), RIGHT),
    "SlowerBalls": HOURGLASS,
    "ExtraBall": row_join(BALL, BALL, gap=3),
    "ShootingPaddle": row_join(BOLT_UP, BOLT_UP, gap=1),
    "ReversedControls": REVERSE,
    "NarrowerPaddle": row_join(RIGHT, bar(3), LEFT),
    "FasterBalls": FAST_FORWARD,
}

PROFILE = [1.45, 1.7, 1.4, 1.2, 1.08, 1.0, 0.96, 0.92, 0.88, 0.82, 0.76, 0.7, 0.62, 0.54, 0.46]


def capsule(row, ground=None):
    """A capsule's picture: on black, where it falls on the play field, or
    on the given 24 x 15 ground (the panel's legend), its rounded ends
    blending into that ground."""
    body, sign, bonus = row["body"], row["sign"], row["bonus"]
    cap = (176, 186, 204) if bonus else (64, 44, 48)
    img = Image.new("RGB", (24, 15), body)
    px = img.load()
    for x in range(24):
        for y in range(15):
            c = cap if x <= 3 or x >= 20 else body
            if x in (4, 19):
                c = darken(c, 0.45)
            px[x, y] = scale(c, PROFILE[y])
    if not bonus:
        # Dark warning notches on the hot body.
        for x in (5, 18):
            for y in range(2, 13):
                px[x, y] = scale(darken(body, 0.55), PROFILE[y])
    glyph = SIGNS[row["kind"]]
    gw, gh = len(glyph[0]), len(glyph)
    ox, oy = 12 - (gw + 1) // 2, 7 - gh // 2
    palette = {"#": sign, "w": lighten(sign, 0.8), "d": darken(sign, 0.3)}
    for gy, line in enumerate(glyph):
        for gx, ch in enumerate(line):
            if ch != "." and line:
                sx, sy = ox + gx + 1, oy + gy + 1
                if 0 <= sx < 24 and 0 <= sy < 15 and (gx + 1 >= gw or gy + 1 >= gh
                                                      or glyph[gy + 1][gx + 1] == "."):
                    px[sx, sy] = darken(body, 0.6)
    for gy, line in enumerate(glyph):
        for gx, ch in enumerate(line):
            if ch in palette:
                px[ox + gx, oy + gy] = palette[ch]

    def pill(d, s):
        d.rounded_rectangle([0, 0, 24 * s - 1, 15 * s - 1], radius=7 * s, fill=255)

    cov = coverage(24, 15, 8, pill)
    if ground is None:
        ground = Image.new("RGB", (24, 15), BLACK)
    return Image.composite(img, ground, cov)


def sheets():
    """The bonus and the penalty sheet, each kind in its table cell."""
    pictures = []
    for bonus in (True, False):
        family = [row for row in CAPSULES if row["bonus"] == bonus]
        sheet = Image.new("RGB", (24 * len(family), 15), BLACK)
        for row in family:
            sheet.paste(capsule(row), (24 * row["cell"], 0))
        pictures.append(sheet)
    return tuple(pictures)
