"""The pictures packed for the browser, checked before they are packed.

On the desktop every picture is checked when it is read (its header's size,
a JPEG read whole by libjpeg before SDL_image decodes it). A page cannot
build libjpeg and reads only the pictures packed with it, decoded by the
browser: so the same rules are applied here to every packed picture, and
the build stops on one that breaks them. A BMP or a JPEG by its first bytes,
within 800 pixels a side and 800 x 600 pixels, decoded whole (a JPEG cut
short is refused, as is one without its end marker).

    /usr/bin/python3 tools/web/check_pictures.py IMAGES_FOLDER STAMP
"""
import os
import sys

from PIL import Image

MAX_SIDE = 800
MAX_PIXELS = 800 * 600


def problem(path):
    with open(path, "rb") as data:
        content = data.read()
    if content[:2] == b"\xff\xd8":
        kind = "JPEG"
        if b"\xff\xd9" not in content[2:]:
            return "a JPEG without its end marker"
    elif content[:2] == b"BM":
        kind = "BMP"
    else:
        return "neither a BMP nor a JPEG"
    try:
        with Image.open(path) as picture:
            if picture.format != kind:
                return "read as %s, not %s" % (picture.format, kind)
            width, height = picture.size
            if width > MAX_SIDE or height > MAX_SIDE or width * height > MAX_PIXELS:
                return "%d x %d pixels, past the bound" % (width, height)
            picture.load()
    except (OSError, SyntaxError, ValueError) as failure:
        return "cannot be decoded whole: %s" % failure
    return None


def main():
    folder, stamp = sys.argv[1], sys.argv[2]
    names = sorted(name for name in os.listdir(folder) if name.lower().endswith((".bmp", ".jpg")))
    problems = [(name, problem(os.path.join(folder, name))) for name in names]
    problems = [(name, why) for name, why in problems if why]
    for name, why in problems:
        print("%s: %s" % (os.path.join(folder, name), why), file=sys.stderr)
    if problems:
        return 1
    with open(stamp, "w") as out:
        out.write("%d pictures checked\n" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
