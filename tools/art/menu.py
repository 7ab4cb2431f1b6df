"""Menu pictures, all keyed on black: the title, the three row labels of the
options screen and the thirteen buttons with their highlighted pictures.

Every edge against the key is hard and its colour is the shape's own rim,
never a blend toward black, so nothing dark fringes the shapes on the
lighter background."""
from PIL import Image, ImageDraw

from artlib import (BLACK, coverage, draw_text, erode, font, keyed, paste_soft, styled_text,
                    threshold, vgradient)
from screens import GOLD, ICE

# name: (plate stops, bevel light, bevel dark, rim, text colour, text shadow)
STYLES = {
    "idle": ([(0.0, (112, 134, 190)), (0.47, (74, 94, 148)), (0.5, (52, 68, 118)),
              (1.0, (34, 46, 90))], (170, 190, 236), (22, 30, 70), (60, 76, 130),
             (236, 242, 255), (10, 14, 36)),
    "hover": ([(0.0, (255, 246, 190)), (0.47, (255, 206, 84)), (0.5, (246, 168, 40)),
               (1.0, (206, 104, 14))], (255, 252, 232), (150, 66, 4), (255, 236, 150),
              (52, 24, 2), (255, 236, 170)),
    "off": ([(0.0, (84, 90, 110)), (0.47, (62, 68, 86)), (0.5, (50, 55, 72)),
             (1.0, (38, 42, 58))], (120, 128, 150), (26, 28, 40), (76, 82, 104),
            (180, 188, 206), (16, 18, 26)),
    "on": ([(0.0, (196, 255, 170)), (0.47, (96, 220, 96)), (0.5, (52, 180, 70)),
            (1.0, (22, 118, 46))], (236, 255, 224), (10, 70, 24), (220, 255, 190),
           (255, 255, 255), (8, 60, 20)),
}


def _plate_mask(w, h, radius, ss=6):
    def paint(d, s):
        d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius=radius * s, fill=255)
    return threshold(coverage(w, h, ss, paint))


def button(w, h, label, style, size=24, mark=None):
    stops, light, dark, rim, ink, shadow = STYLES[style]
    radius = min(16, h // 4)
    outer = _plate_mask(w, h, radius)
    rgb = Image.new("RGB", (w, h), rim)
    bevel_rgb = vgradient(w, h, [(0.0, light), (0.5, light), (0.52, dark), (1.0, dark)])
    rgb = Image.composite(bevel_rgb, rgb, erode(outer, 1))
    rgb = Image.composite(vgradient(w, h, stops), rgb, erode(outer, 3))
    text_rgb, text_mask = styled_text(label, "bold", size, [(0.0, ink), (1.0, ink)], ink, 0,
                                      margin=2)
    # The check mark and the label are centred together, so that the mark
    # sits at the same distance from a short label as from a long one.
    check_w = int(font("bold", size).getlength("✓")) + 5 if mark == "check" else 0
    tx = (w - check_w - text_rgb.width) // 2 + check_w
    # Every label's capitals are centred, whatever its accents and descenders,
    # so that "Rapide" or "Nouveau jeu" stands on the same line as "Normal".
    f = font("bold", size)
    cap = -f.getbbox("H", anchor="ls")[1]
    baseline_in_text = 2 - f.getbbox(label, anchor="ls")[1]
    baseline = (h + cap) // 2
    ty = baseline - baseline_in_text
    paste_soft(rgb, text_rgb, text_mask, (tx, ty), shadow, (1, 2))
    d = ImageDraw.Draw(rgb)
    if mark == "arrows":
        cy = h // 2
        for x, sgn in ((14, 1), (w - 15, -1)):
            pts = [(x, cy - 8), (x + sgn * 11, cy), (x, cy + 8)]
            d.polygon([(px + 1, py + 2) for px, py in pts], fill=(150, 66, 4))
            d.polygon(pts, fill=(120, 36, 6))
    elif mark == "check":
        cx = tx - check_w
        draw_text(d, (cx + 1, baseline + 2), "✓", f, shadow, "ls")
        draw_text(d, (cx, baseline), "✓", f, (255, 255, 255), "ls")
    return keyed(rgb, outer, BLACK)


MAIN = [("NouveauJeu", "Nouveau jeu"), ("Demo", "Démonstration"), ("Options", "Options"),
        ("Quitter", "Quitter")]
CHOICES = [("Vie1", "1 vie"), ("Vie3", "3 vies"), ("Vie5", "5 vies"), ("Lent", "Lent"),
           ("Normal", "Normal"), ("Rapide", "Rapide")]
DISPLAY = [("PleinEcran", "Plein écran"), ("Fenetre", "Fenêtre")]


def buttons():
    out = {}
    for name, label in MAIN:
        out[name + ".bmp"] = button(300, 56, label, "idle", 25)
        out[name + "Sur.bmp"] = button(300, 56, label, "hover", 25, "arrows")
    for name, label in CHOICES:
        out[name + ".bmp"] = button(130, 60, label, "off", 20)
        out[name + "Clique.bmp"] = button(130, 60, label, "on", 20, "check")
    for name, label in DISPLAY:
        out[name + ".bmp"] = button(180, 60, label, "off", 20)
        out[name + "Sur.bmp"] = button(180, 60, label, "on", 20, "check")
    out["Retour.bmp"] = button(300, 45, "Retour", "idle", 22)
    out["RetourSur.bmp"] = button(300, 45, "Retour", "hover", 22, "arrows")
    return out


def title():
    rgb, mask = styled_text("Zelmorix", "bold", 126, GOLD, (128, 54, 8), 5, margin=2, depth=9,
                            depth_colour=(92, 36, 10), hard=True)
    return keyed(rgb, mask, BLACK)


def label(text):
    """The row label, followed by a rule that runs on to the right."""
    rgb, mask = styled_text(text, "bold", 32, ICE, (22, 44, 120), 3, margin=1, hard=True)
    w, h = 600, max(45, rgb.height)
    h = min(h, 45)
    canvas = Image.new("RGB", (w, h), BLACK)
    cmask = Image.new("L", (w, h), 0)
    top = (h - rgb.height) // 2
    canvas.paste(rgb, (0, top))
    cmask.paste(mask, (0, top))
    d = ImageDraw.Draw(canvas)
    m = ImageDraw.Draw(cmask)
    x0, x1, y = rgb.width + 14, 560, h // 2 + 4
    d.rectangle([x0, y - 3, x1, y + 3], fill=(22, 44, 120))
    d.rectangle([x0 + 1, y - 2, x1 - 1, y - 1], fill=(200, 230, 255))
    d.rectangle([x0 + 1, y, x1 - 1, y + 2], fill=(70, 130, 230))
    m.rectangle([x0, y - 3, x1, y + 3], fill=255)
    return keyed(canvas, cmask, BLACK)


def labels():
    return {"Difficulte.bmp": label("Difficulté"), "Vitesse.bmp": label("Vitesse"),
            "Affichage.bmp": label("Affichage")}
