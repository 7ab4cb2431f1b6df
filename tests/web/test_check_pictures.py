"""The check of the pictures packed for the browser passes the game's own
pictures and stops on each kind of broken one.

    /usr/bin/python3 tests/web/test_check_pictures.py
"""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "web", "check_pictures.py")
IMAGES = os.path.join(ROOT, "images")


def cut(path):
    with open(path, "rb") as data:
        content = data.read()
    with open(path, "wb") as out:
        out.write(content[:len(content) // 2])


def without_end_marker(path):
    with open(path, "rb") as data:
        content = data.read()
    with open(path, "wb") as out:
        out.write(content[:content.rfind(b"\xff\xd9")])


def png_inside(path):
    Image.new("RGB", (4, 4)).save(path, format="PNG")


def too_large(path):
    Image.new("RGB", (801, 10)).save(path, format="BMP")


BREAKS = [
    ("a JPEG cut short", "Pause.jpg", cut),
    ("a JPEG without its end marker", "Gagne.jpg", without_end_marker),
    ("a PNG under a .jpg name", "Perdu.jpg", png_inside),
    ("a BMP past the bound", "Balle.bmp", too_large),
    ("a BMP cut short", "Raquette.bmp", cut),
]


def checked(folder):
    return subprocess.run([sys.executable, CHECK, folder, os.path.join(folder, "stamp")],
                          capture_output=True, text=True)


def main():
    results = []
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(IMAGES, os.path.join(folder, "good"))
        done = checked(os.path.join(folder, "good"))
        results.append(done.returncode == 0)
        print("ok -" if results[-1] else "not ok -", "the game's pictures pass", done.stderr)
        for name, picture, breaking in BREAKS:
            broken = os.path.join(folder, name.replace(" ", "-"))
            shutil.copytree(IMAGES, broken)
            breaking(os.path.join(broken, picture))
            done = checked(broken)
            results.append(done.returncode != 0 and picture in done.stderr
                           and not os.path.exists(os.path.join(broken, "stamp")))
            print("ok -" if results[-1] else "not ok -", name, "stops the build:",
                  done.stderr.strip())
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
