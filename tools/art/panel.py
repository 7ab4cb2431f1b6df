"""The side panel FondInfos.jpg: counters' labels above dark wells where
the game draws its digits, a legend of capsules, the mouse and the keys.

The picture is 200 x 607; the game shows its top-left 193 x 600 at screen
x 607, under the middle border (panel x 0-6), the right border (x 186-192),
the top border (y 0-6) and the bottom border (y 593-599)."""
from PIL import Image, ImageDraw

from artlib import add_noise, bevel, darken, draw_text, font, lighten
from capsule_table import CAPSULES
from capsules import capsule
from constants import NUMBERS

PANEL_X = NUMBERS["FIELD_RIGHT"]
BG = (30, 36, 52)
PLATE = (44, 52, 72)
WELL = (9, 11, 18)
LABEL = (238, 226, 186)
TEXT = (214, 220, 232)



def _digits_box(x0, x1, y):
    """Digit places on the screen (x0, y0, x1, y1), as the game draws them."""
    return (x0, y, x1, y + NUMBERS["DIGIT_HEIGHT"])


DIGIT_X = NUMBERS["PANEL_DIGIT_X"]
SCORE_DIGITS = _digits_box(DIGIT_X, NUMBERS["SCORE_UNITS_X"] + NUMBERS["DIGIT_WIDTH"], NUMBERS["SCORE_Y"])
LIVES_DIGIT = _digits_box(DIGIT_X, DIGIT_X + NUMBERS["DIGIT_WIDTH"], NUMBERS["LIVES_Y"])
LEVEL_DIGIT = _digits_box(DIGIT_X, DIGIT_X + NUMBERS["DIGIT_WIDTH"], NUMBERS["LEVEL_Y"])

# One capsule row of the legend: the 15-pixel capsule and a pixel of air,
# so that the legend and the two lines of controls fit on the plate.
LEGEND_STEP = 16

def _plate(img, box, seed):
    x0, y0, x1, y1 = box
    part = add_noise(Image.new("RGB", (x1 - x0 + 1, y1 - y0 + 1), PLATE), seed, 5)
    img.paste(part, (x0, y0))
    d = ImageDraw.Draw(img)
    d.rectangle(box, outline=(14, 16, 24))
    bevel(d, (x0 + 1, y0 + 1, x1 - 1, y1 - 1), lighten(PLATE, 0.35), darken(PLATE, 0.45), 1)
    bevel(d, (x0 + 2, y0 + 2, x1 - 2, y1 - 2), lighten(PLATE, 0.15), darken(PLATE, 0.25), 1)


def _well(d, digits_box):
    """A recessed, plain dark window 4 pixels around the digits' place."""
    x0, y0, x1, y1 = (v - PANEL_X if i % 2 == 0 else v for i, v in enumerate(digits_box))
    box = (x0 - 4, y0 - 4, x1 + 3, y1 + 3)
    d.rectangle(box, fill=WELL)
    bevel(d, box, darken(PLATE, 0.6), lighten(PLATE, 0.4), 1)
    bevel(d, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), (4, 5, 9), (24, 28, 40), 1)
    d.rectangle((box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2), fill=WELL)


def _text(d, pos, s, fnt, colour, anchor="la"):
    draw_text(d, (pos[0] + 1, pos[1] + 1), s, fnt, (8, 10, 16), anchor)
    draw_text(d, pos, s, fnt, colour, anchor)


def _keycap(d, x, y, label):
    f = font("condbold", 11)
    w = int(d.textlength(label, font=f)) + 8
    box = (x, y, x + w, y + 14)
    d.rectangle(box, fill=(206, 210, 220))
    bevel(d, box, (250, 250, 252), (110, 116, 130), 1)
    draw_text(d, (x + w // 2 + 1, y + 7), label, f, (28, 32, 44), "mm")
    return x + w


def info_panel(paddle, bricks):
    img = add_noise(Image.new("RGB", (200, 607), BG), 301, 6)
    d = ImageDraw.Draw(img)
    # Fine horizontal grooves for a brushed look, every fourth row.
    for y in range(9, 592, 4):
        d.line([(7, y), (185, y)], fill=darken(BG, 0.12))

    _text(d, (96, 14), "ZELMORIX", font("bold", 17), (255, 206, 72), "mt")
    d.line([(20, 35), (172, 35)], fill=(255, 206, 72))
    d.line([(20, 36), (172, 36)], fill=(120, 80, 20))

    label = font("bold", 15)
    for box, name, digits, seed in (((11, 42, 181, 110), "Score", SCORE_DIGITS, 311),
                                    ((11, 145, 181, 213), "Vies", LIVES_DIGIT, 312),
                                    ((11, 250, 181, 318), "Niveau", LEVEL_DIGIT, 313)):
        _plate(img, box, seed)
        d = ImageDraw.Draw(img)
        _text(d, (43, box[1] + 7), name, label, LABEL)
        _well(d, digits)

    # Beside the small counters, a picture of what they count.
    img.paste(paddle, (84, 186), paddle.convert("L").point(lambda v: 0 if v == 255 else 255))
    small = bricks.resize((bricks.width // 2, bricks.height // 2), resample=Image.LANCZOS)
    for i, t in enumerate((7, 4, 1)):
        img.paste(small.crop((25 * t, 0, 25 * t + 25, 15)), (84 + 27 * i, 287))

    _plate(img, (11, 324, 181, 589), 314)
    d = ImageDraw.Draw(img)
    head = font("bold", 12)
    row = font("cond", 11)
    y = 329
    _text(d, (18, y), "Bonus", head, (124, 232, 136))
    y += 16
    # The game's table lists the bonuses first: the penalties' heading goes
    # above the first penalty.
    for kind in CAPSULES:
        if not kind["bonus"] and kind is next(k for k in CAPSULES if not k["bonus"]):
            y += 2
            _text(d, (18, y), "Malus", head, (255, 116, 100))
            y += 16
        # The capsule drawn on the slate itself: its cell of the sheet is
        # shaped on black for the play field and would show black corners.
        img.paste(capsule(kind, img.crop((18, y, 42, y + 15))), (18, y))
        _text(d, (48, y + 7), kind["legend"], row, TEXT, "lm")
        y += LEGEND_STEP
    y += 4
    d.line([(18, y), (174, y)], fill=darken(PLATE, 0.5))
    d.line([(18, y + 1), (174, y + 1)], fill=lighten(PLATE, 0.25))
    y += 6
    # The ball waits on the paddle for a click, which a new player cannot
    # guess: the mouse gets the first line, before the keys.
    x = _keycap(d, 18, y, "Clic")
    _text(d, (x + 5, y + 7), "lancer la balle / tirer", row, TEXT, "lm")
    y += 18
    x = _keycap(d, 18, y, "P")
    _text(d, (x + 5, y + 7), "pause", row, TEXT, "lm")
    x = _keycap(d, 92, y, "Échap")
    _text(d, (x + 5, y + 7), "menu", row, TEXT, "lm")
    return img
