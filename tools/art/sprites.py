"""What moves over the black field: the paddles, the ball and the shot."""
import math

from PIL import Image, ImageDraw

from artlib import BLACK, WHITE, clamp, coverage, keyed, mix, scale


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


def _supersampled(size, ss, colour_at):
    """A size x size sprite on black and its coverage, each pixel the mean of
    ss x ss samples; colour_at(x, y) gives the colour at a sample's place in
    pixels, None outside the shape."""
    img = Image.new("RGB", (size, size), BLACK)
    cov = Image.new("L", (size, size), 0)
    for py in range(size):
        for px_ in range(size):
            acc = [0.0, 0.0, 0.0]
            inside = 0
            for sy in range(ss):
                for sx in range(ss):
                    col = colour_at(px_ + (sx + 0.5) / ss, py + (sy + 0.5) / ss)
                    if col is None:
                        continue
                    for i in range(3):
                        acc[i] += col[i]
                    inside += 1
            total = ss * ss
            img.putpixel((px_, py), tuple(clamp(a / total) for a in acc))
            cov.putpixel((px_, py), clamp(255 * inside / total))
    return img, cov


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

    def colour_at(u, v):
        x = (u - c) / r
        y = (v - c) / r
        d2 = x * x + y * y
        if d2 > 1:
            return None
        z = math.sqrt(1 - d2)
        diff = max(0.0, x * lx + y * ly + z * lz)
        specular = max(0.0, x * hx + y * hy + z * hz) ** 24
        rim = 0.35 * max(0.0, y) * (1 - z)   # light bounced from below
        return [base[i] * (0.34 + 0.82 * diff + rim) + 255 * 0.9 * specular for i in range(3)]

    return on_field(*_supersampled(12, ss, colour_at))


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

    def colour_at(u, v):
        dx = u - cx
        dy = v - cy
        # Narrower toward the point above, round below.
        w = half_width * (1 + dy / up * 0.55) if dy < 0 else half_width
        e = math.sqrt((dx / w) ** 2 + (dy / (up if dy < 0 else down)) ** 2)
        return None if e > 1 else _ring_colour(e)

    return on_field(*_supersampled(10, ss, colour_at))
