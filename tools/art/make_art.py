#!/usr/bin/python3
"""Writes every picture of the game and its window icon into images/ and the
desktop icons into packaging/, the same bytes on every run.

    /usr/bin/python3 tools/art/make_art.py
    /usr/bin/python3 tools/art/make_art.py --check   # the committed files are up to date

Needs Pillow (Debian's python3-pil) and the DejaVu fonts (fonts-dejavu)."""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artlib import BLACK, WHITE, halo_pixels, save_bmp, save_jpeg  # noqa: E402
import bricks  # noqa: E402
import capsules  # noqa: E402
import frame  # noqa: E402
import icon  # noqa: E402
import icon_sizes  # noqa: E402
import menu  # noqa: E402
import panel  # noqa: E402
import screens  # noqa: E402
import sprites  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
IMAGES = os.path.join(ROOT, "images")
PACKAGING = os.path.join(ROOT, "packaging")

# Exact sizes the game's layout is built around; None: at most the bound.
EXACT = {
    "Brique.jpg": (550, 30), "Raquette.bmp": (225, 15), "RaquetteTir.bmp": (225, 15),
    "Balle.bmp": (12, 12), "Tir.bmp": (10, 10), "Score.bmp": (160, 23),
    "FondInfos.jpg": (200, 607), "Bonus.jpg": (192, 15), "Malus.jpg": (72, 15),
    "BordureGauche.bmp": (7, 600), "BordureHaut.bmp": (800, 7), "BordureDroite.bmp": (7, 600),
    "BordureMilieu.bmp": (7, 586), "BordureBas.bmp": (193, 7), "Pause.jpg": (400, 200),
    "PassageNiveau.jpg": (800, 600), "Gagne.jpg": (800, 600), "Perdu.jpg": (800, 600),
    "FondMenu.jpg": (800, 600), "Icone.bmp": (icon.WINDOW_ICON_SIZE, icon.WINDOW_ICON_SIZE),
}
AT_MOST = {"Titre.bmp": (656, 210), "Difficulte.bmp": (600, 45), "Vitesse.bmp": (600, 45),
           "Affichage.bmp": (600, 45)}


def key_of(name):
    if name.endswith(".jpg"):
        return None
    if name.startswith("Bordure") or name in ("Raquette.bmp", "RaquetteTir.bmp", "Balle.bmp",
                                               "Tir.bmp"):
        return WHITE
    return BLACK


def build():
    pictures = {}
    brick_sheet = bricks.brick_sheet()
    pictures["Brique.jpg"] = brick_sheet
    pictures["Raquette.bmp"] = sprites.paddle_sheet(sprites.paddle)
    pictures["RaquetteTir.bmp"] = sprites.paddle_sheet(sprites.shooting_paddle)
    pictures["Balle.bmp"] = sprites.ball()
    pictures["Tir.bmp"] = sprites.shot()
    pictures["Score.bmp"] = frame.digits()
    bonus, malus = capsules.sheets()
    pictures["Bonus.jpg"] = bonus
    pictures["Malus.jpg"] = malus
    normal_paddle = pictures["Raquette.bmp"].crop((50, 0, 125, 15))
    pictures["FondInfos.jpg"] = panel.info_panel(normal_paddle, brick_sheet)
    pictures.update(frame.borders())
    pictures["Pause.jpg"] = screens.pause_panel()
    pictures["PassageNiveau.jpg"] = screens.next_level_screen(brick_sheet)
    pictures["Gagne.jpg"] = screens.victory_screen(brick_sheet)
    pictures["Perdu.jpg"] = screens.defeat_screen(brick_sheet)
    pictures["FondMenu.jpg"] = screens.menu_background(brick_sheet)
    pictures["Titre.bmp"] = menu.title()
    pictures.update(menu.labels())
    pictures.update(menu.buttons())
    pictures["Icone.bmp"] = icon.window_icon()
    return pictures


def check(pictures):
    problems = []
    for name, img in pictures.items():
        if name in EXACT and img.size != EXACT[name]:
            problems.append(f"{name}: {img.size}, wanted {EXACT[name]}")
        if name in AT_MOST and (img.width > AT_MOST[name][0] or img.height > AT_MOST[name][1]):
            problems.append(f"{name}: {img.size}, at most {AT_MOST[name]}")
        key = key_of(name)
        if key is not None:
            halo = halo_pixels(img.convert("RGB"), key)
            if halo:
                problems.append(f"{name}: {len(halo)} near-key pixels next to the key, e.g. {halo[0]}")
    # The game's 49 and the window's icon.
    if len(pictures) != 50:
        problems.append(f"{len(pictures)} pictures, wanted 50")
    return problems


def write(pictures, images, packaging):
    os.makedirs(images, exist_ok=True)
    for name, img in sorted(pictures.items()):
        path = os.path.join(images, name)
        if name.endswith(".jpg"):
            save_jpeg(img, path, quality=98 if name in ("Brique.jpg", "Bonus.jpg", "Malus.jpg")
                      else 95)
        else:
            save_bmp(img, path)
    os.makedirs(packaging, exist_ok=True)
    icon_sizes.write_icons(packaging)


def stale(images, packaging):
    """The committed files that differ from what the generator makes now."""
    with tempfile.TemporaryDirectory() as tmp:
        write(build(), os.path.join(tmp, "images"), os.path.join(tmp, "packaging"))
        differ = []
        for sub, committed in (("images", images), ("packaging", packaging)):
            for name in sorted(os.listdir(os.path.join(tmp, sub))):
                with open(os.path.join(tmp, sub, name), "rb") as made:
                    path = os.path.join(committed, name)
                    if not os.path.exists(path) or open(path, "rb").read() != made.read():
                        differ.append(path)
        return differ


def main():
    if sys.argv[1:] == ["--check"]:
        differ = stale(IMAGES, PACKAGING)
        for path in differ:
            print(f"{path}: not what tools/art/make_art.py makes now")
        sys.exit(1 if differ else 0)
    pictures = build()
    problems = check(pictures)
    if problems:
        for p in problems:
            print(p)
        sys.exit(1)
    write(pictures, IMAGES, PACKAGING)
    print(f"{len(pictures)} pictures written to {IMAGES}")


if __name__ == "__main__":
    main()
