"""The falling capsules: eight bonuses in cool colours with chrome caps,
three penalties in hot colours with dark caps. Each carries its own pixel sign."""
from PIL import Image

from artlib import BLACK, coverage, darken, lighten, scale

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
REVERSE = ["......#..", "########.", "......#..", ".........", "..#......",
           ".########", "..#......"]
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


SIGNS = [
    text("1K"),
    text("5K"),
    text("10K"),
    HEART,
    row_join(LEFT, bar(7), RIGHT),
    row_join(["....", "....", "#.#.", "....", "...."], BALL, gap=0),
    row_join(PLUS, BALL),
    row_join(BOLT_UP, BOLT_UP, gap=1),
    REVERSE,
    row_join(RIGHT, bar(3), LEFT),
    row_join(["####.", ".....", "####.", ".....", "####."], BALL, gap=0),
]

# (body colour, sign colour) per kind. Each kind has a colour of its own:
# the bonuses keep to the cool half of the wheel (lime, green, teal, cyan,
# sky and royal blue, violet, a bluish gunmetal), the penalties to the hot
# half (red, orange, crimson), so a glance tells a gift from a trap before
# the sign is read.
STYLES = [
    ((72, 164, 246), (255, 236, 120)),   # 1000 points: sky blue
    ((40, 62, 206), (255, 220, 90)),     # 5000 points: royal blue
    ((128, 52, 214), (255, 226, 110)),   # 10000 points: violet
    ((30, 160, 66), (255, 236, 240)),    # one more life: green
    ((128, 178, 16), (250, 255, 236)),   # wider paddle: lime
    ((0, 176, 186), (236, 252, 255)),    # slower balls: cyan
    ((16, 128, 112), (240, 250, 255)),   # one more ball: teal
    ((70, 92, 128), (255, 214, 40)),     # shooting paddle: gunmetal
    ((196, 22, 20), (255, 230, 80)),     # reversed controls: red
    ((234, 108, 0), (255, 244, 190)),    # narrower paddle: orange
    ((206, 20, 104), (255, 230, 120)),   # faster balls: crimson
]

PROFILE = [1.45, 1.7, 1.4, 1.2, 1.08, 1.0, 0.96, 0.92, 0.88, 0.82, 0.76, 0.7, 0.62, 0.54, 0.46]


def capsule(kind):
    body, sign = STYLES[kind]
    bonus = kind < 8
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
    glyph = SIGNS[kind]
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
    return Image.composite(img, Image.new("RGB", (24, 15), BLACK), cov)


def sheets():
    bonus = Image.new("RGB", (192, 15), BLACK)
    for k in range(8):
        bonus.paste(capsule(k), (24 * k, 0))
    malus = Image.new("RGB", (72, 15), BLACK)
    for k in range(8, 11):
        malus.paste(capsule(k), (24 * (k - 8), 0))
    return bonus, malus
