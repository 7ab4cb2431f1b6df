#!/usr/bin/python3
"""Previews of the committed pictures as the game puts them together, for
looking at the art without the game: a level-0 frame, the pause, the main
menu, the options screen, the capsules falling, the panel's legend three
times as large and a contact sheet of every picture. The frames are
reduced to 16 bits per pixel (5-6-5) like the game's display.

    /usr/bin/python3 tools/art/mockup.py [output directory, default /tmp/zelmorix-art]"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "images")

LEVEL0_BRICKS = ["gggggggggggg", "dddddddddddd", "aaaaaaaaaaaa", "000000000000", "000000000000",
                 "gggggggggggg", "dddddddddddd", "aaaaaaaaaaaa"]


def pic(name):
    return Image.open(os.path.join(IMAGES, name)).convert("RGB")


def blit(screen, img, dest, src=None, key=None):
    if src is not None:
        img = img.crop((src[0], src[1], src[0] + src[2], src[1] + src[3]))
    mask = None
    if key is not None:
        mask = Image.new("L", img.size, 255)
        mp, px = mask.load(), img.load()
        for y in range(img.height):
            for x in range(img.width):
                if px[x, y] == key:
                    mp[x, y] = 0
    screen.paste(img, dest, mask)


def to_16_bit(img):
    r, g, b = img.split()
    return Image.merge("RGB", (r.point(lambda v: v & 0xF8), g.point(lambda v: v & 0xFC),
                               b.point(lambda v: v & 0xF8)))


def game_frame(score=12300, lives=3, level=0, shooting=False):
    W, K = (255, 255, 255), (0, 0, 0)
    s = Image.new("RGB", (800, 600), (0, 0, 0))
    panel = pic("FondInfos.jpg")
    blit(s, panel, (607, 0), (0, 0, panel.width - 7, panel.height - 7))
    digits = pic("Score.bmp")
    text = str(score).rjust(7, "0")
    for i, ch in enumerate(reversed(text)):
        blit(s, digits, (750 - 16 * i, 75), (16 * int(ch), 0, 16, 23), K)
    blit(s, digits, (654, 180), (16 * lives, 0, 16, 23), K)
    blit(s, digits, (654, 285), (16 * level, 0, 16, 23), K)
    for name, pos in (("BordureGauche.bmp", (0, 0)), ("BordureDroite.bmp", (793, 0)),
                      ("BordureMilieu.bmp", (607, 7)), ("BordureHaut.bmp", (0, 0)),
                      ("BordureBas.bmp", (607, 593))):
        blit(s, pic(name), pos, key=W)
    bricks = pic("Brique.jpg")
    alphabet = "0abcdefghij"
    for r, row in enumerate(LEVEL0_BRICKS):
        for c, ch in enumerate(row):
            t = alphabet.index(ch)
            if (r, c) in ((0, 3), (5, 7)):
                t = 0     # two bricks already broken
            if r == 1 and c in (5, 6):
                t = 10
            if r == 6 and c in (2, 3, 4):
                t = (6, 5, 4)[c - 2]
            if r == 7 and c in (8, 9, 10):
                t = (3, 2, 1)[c - 8]
            if r == 0 and c in (9, 10, 11):
                t = (9, 8, 7)[c - 9]
            blit(s, bricks, (c * 50 + 7, r * 30 + 100), (t * 50, 0, 50, 30))
    blit(s, pic("Bonus.jpg"), (3 * 50 + 20, 430), (24 * 4, 0, 24, 15))
    blit(s, pic("Malus.jpg"), (7 * 50 + 20, 380), (24 * 1, 0, 24, 15))
    paddle = pic("RaquetteTir.bmp" if shooting else "Raquette.bmp")
    blit(s, paddle, (303 - 37, 585), (50, 0, 75, 15), W)
    blit(s, pic("Balle.bmp"), (297, 573), key=W)
    blit(s, pic("Balle.bmp"), (420, 470), key=W)
    if shooting:
        blit(s, pic("Tir.bmp"), (298, 500), key=W)
        blit(s, pic("Tir.bmp"), (298, 440), key=W)
    return s


def main_menu(hover="Demo"):
    K = (0, 0, 0)
    s = pic("FondMenu.jpg")
    blit(s, pic("Titre.bmp"), (72, 50), key=K)
    for name, y in (("NouveauJeu", 270), ("Demo", 340), ("Options", 410), ("Quitter", 480)):
        blit(s, pic(name + ("Sur" if name == hover else "") + ".bmp"), (250, y), key=K)
    return s


def options_screen():
    K = (0, 0, 0)
    s = pic("FondMenu.jpg")
    for name, y in (("Difficulte", 100), ("Vitesse", 250), ("Affichage", 400)):
        blit(s, pic(name + ".bmp"), (100, y), key=K)
    rows = [(("Vie1", 200), ("Vie3", 350), ("Vie5", 500), 150, "Vie3", "Clique"),
            (("Lent", 180), ("Normal", 330), ("Rapide", 480), 300, "Normal", "Clique")]
    for a, b, c, y, chosen, suffix in rows:
        for name, x in (a, b, c):
            blit(s, pic(name + (suffix if name == chosen else "") + ".bmp"), (x, y), key=K)
    blit(s, pic("PleinEcranSur.bmp"), (210, 450), key=K)
    blit(s, pic("Fenetre.bmp"), (410, 450), key=K)
    blit(s, pic("RetourSur.bmp"), (250, 550), key=K)
    return s


def falling_capsules():
    """Every capsule over the black field, twice as large: still, and
    smeared over the 8 pixels it falls in a few passes, as an eye that
    follows nothing in particular sees it."""
    still = Image.new("RGB", (11 * 30 + 6, 27), (0, 0, 0))
    bonus, malus = pic("Bonus.jpg"), pic("Malus.jpg")
    for i in range(11):
        sheet, cell = (bonus, i) if i < 8 else (malus, i - 8)
        blit(still, sheet, (6 + 30 * i, 6), (24 * cell, 0, 24, 15))
    smeared = Image.new("RGB", still.size, (0, 0, 0))
    for dy in range(8):
        layer = Image.new("RGB", still.size, (0, 0, 0))
        layer.paste(still.crop((0, 0, still.width, still.height - dy)), (0, dy))
        smeared = Image.blend(smeared, layer, 1.0 / (dy + 1))
    both = Image.new("RGB", (still.width, 2 * still.height + 8), (0, 0, 0))
    both.paste(still, (0, 0))
    both.paste(smeared, (0, still.height + 8))
    return both.resize((both.width * 2, both.height * 2), Image.NEAREST)


def contact_sheet():
    names = sorted(n for n in os.listdir(IMAGES) if n.endswith((".bmp", ".jpg")))
    small = [n for n in names if Image.open(os.path.join(IMAGES, n)).width < 700
             and Image.open(os.path.join(IMAGES, n)).height < 300]
    sheet = Image.new("RGB", (1400, 1000), (96, 40, 120))
    d = ImageDraw.Draw(sheet)
    f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11)
    x, y, row_h = 8, 8, 0
    for n in small:
        img = pic(n)
        if x + img.width > 1392:
            x, y, row_h = 8, y + row_h + 18, 0
        d.text((x, y), n, font=f, fill=(255, 255, 255))
        sheet.paste(img, (x, y + 13))
        x += max(img.width, 90) + 10
        row_h = max(row_h, img.height + 13)
    return sheet


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/zelmorix-art"
    os.makedirs(out, exist_ok=True)
    frame = game_frame()
    to_16_bit(frame).save(os.path.join(out, "game.png"))
    to_16_bit(game_frame(shooting=True)).save(os.path.join(out, "game-shooting.png"))
    paused = frame.copy()
    paused.paste(pic("Pause.jpg"), (100, 200))
    to_16_bit(paused).save(os.path.join(out, "pause.png"))
    to_16_bit(main_menu()).save(os.path.join(out, "menu.png"))
    to_16_bit(options_screen()).save(os.path.join(out, "options.png"))
    for n in ("PassageNiveau", "Gagne", "Perdu"):
        to_16_bit(pic(n + ".jpg")).save(os.path.join(out, n + ".png"))
    to_16_bit(falling_capsules()).save(os.path.join(out, "capsules.png"))
    legend = to_16_bit(frame).crop((607, 320, 800, 600))
    legend.resize((legend.width * 3, legend.height * 3), Image.NEAREST).save(
        os.path.join(out, "legend.png"))
    contact_sheet().save(os.path.join(out, "contact.png"))
    print("previews in", out)


if __name__ == "__main__":
    main()
