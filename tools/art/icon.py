"""The desktop icon: three rows of bricks, a ball and the paddle on a
rounded dark tile, drawn at 512 pixels and reduced."""
from PIL import Image, ImageDraw

from artlib import BLACK, darken, keyed, lighten
from bricks import FAMILIES


# The menus' and task bars' sizes, drawn on their own pixel grid: reduced
# from 512 pixels, the rows of bricks melt into bands of colour. Fewer,
# whole-pixel shapes: (left, top, width, height) of each brick, the ball
# and the paddle, and how many corner pixels the tile's rounding cuts.
PIXEL_LAYOUTS = {
    16: {
        "bricks": [(x, y, 3, 2) for y in (3, 6) for x in (3, 7, 11)],
        "ball": (7, 9, 2, 2),
        "paddle": (4, 12, 8, 2),
        "corner": 1,
    },
    32: {
        "bricks": [(x, y, 5, 3) for y in (5, 10, 15) for x in (3, 10, 17, 24)
                   if (x, y) != (17, 15)],
        "ball": (14, 20, 4, 4),
        "paddle": (8, 26, 16, 2),
        "corner": 2,
    },
}

RIM = (60, 72, 100, 255)
TILE = (12, 16, 30, 255)
PADDLE_ENDS = (210, 50, 36, 255)


def pixel_icon(size):
    layout = PIXEL_LAYOUTS[size]
    img = Image.new("RGBA", (size, size), RIM)
    d = ImageDraw.Draw(img)
    d.rectangle([1, 1, size - 2, size - 2], fill=TILE)
    cut = layout["corner"]
    for x in range(cut):
        for y in range(cut - x):
            for px, py in ((x, y), (size - 1 - x, y), (x, size - 1 - y),
                           (size - 1 - x, size - 1 - y)):
                img.putpixel((px, py), (0, 0, 0, 0))
    rows = sorted({y for _, y, _, _ in layout["bricks"]})
    for x, y, w, h in layout["bricks"]:
        base = tuple(reversed(FAMILIES))[rows.index(y)]
        d.rectangle([x, y, x + w - 1, y + h - 1], fill=base + (255,))
        if h > 2:  # room for a lit top edge
            d.line([x, y, x + w - 1, y], fill=lighten(base, 0.5) + (255,))
    x, y, w, h = layout["ball"]
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=(190, 210, 240, 255))
    d.point([x, y], fill=(250, 252, 255, 255))
    x, y, w, h = layout["paddle"]
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=(226, 232, 244, 255))
    ends = max(1, w // 8)
    d.rectangle([x, y, x + ends - 1, y + h - 1], fill=PADDLE_ENDS)
    d.rectangle([x + w - ends, y, x + w - 1, y + h - 1], fill=PADDLE_ENDS)
    return img


def icon(size):
    if size in PIXEL_LAYOUTS:
        return pixel_icon(size)
    s = 512
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([8, 8, s - 9, s - 9], radius=90, fill=(60, 72, 100, 255))
    d.rounded_rectangle([28, 28, s - 29, s - 29], radius=72, fill=(12, 16, 30, 255))
    for row, base in enumerate(reversed(FAMILIES)):
        y = 74 + row * 62
        for col in range(4):
            if row == 2 and col == 2:
                continue
            x = 66 + col * 96
            d.rectangle([x, y, x + 86, y + 52], fill=darken(base, 0.7))
            d.rectangle([x + 4, y + 4, x + 82, y + 48], fill=lighten(base, 0.5))
            d.rectangle([x + 10, y + 10, x + 82, y + 48], fill=darken(base, 0.35))
            d.rectangle([x + 10, y + 10, x + 76, y + 42], fill=base)
    # The ball on its way up from the paddle, with a short trail.
    for i, r in enumerate((14, 20, 26)):
        c = 60 + i * 40
        d.ellipse([230 - 40 * (2 - i) - r, 330 + 34 * (2 - i) - r,
                   230 - 40 * (2 - i) + r, 330 + 34 * (2 - i) + r], fill=(c, c + 20, c + 60, 255))
    d.ellipse([230 - 34, 330 - 34, 230 + 34, 330 + 34], fill=(120, 150, 200, 255))
    d.ellipse([230 - 30, 330 - 30, 230 + 26, 330 + 26], fill=(190, 210, 240, 255))
    d.ellipse([230 - 20, 330 - 22, 230 - 2, 330 - 4], fill=(250, 252, 255, 255))
    d.rounded_rectangle([120, 420, 392, 456], radius=18, fill=(170, 180, 200, 255))
    d.rounded_rectangle([120, 420, 392, 436], radius=12, fill=(226, 232, 244, 255))
    d.rounded_rectangle([120, 420, 160, 456], radius=18, fill=(210, 50, 36, 255))
    d.rounded_rectangle([352, 420, 392, 456], radius=18, fill=(210, 50, 36, 255))
    return img.resize((size, size), Image.LANCZOS)


WINDOW_ICON_SIZE = 64


def window_icon():
    """The desktop icon for the window's title bar, task bar and switcher,
    as a BMP keyed on black: the game reads no other transparency. The
    tile's rounded corners are cut hard, so nothing near black rims it."""
    art = icon(WINDOW_ICON_SIZE)
    mask = art.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
    return keyed(art.convert("RGB"), mask, BLACK)
