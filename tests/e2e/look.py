# What the screen shows, judged against the game's own pictures: a checker
# that the end-to-end scripts keep running beside the game and ask, one
# line a question, one line an answer (see look() in lib.sh):
#   shot NAME             takes a screenshot, kept as NAME and saved as
#                         OUT/NAME.png; the later checks look at it, and
#                         the one before is kept as "-"
#   COMMAND ARGS... [+ COMMAND ARGS...]
#                         the answers of the commands, joined with ";"
# The display holds 16 bits a pixel, so colours are compared with some
# slack, and each check picks the closest of the candidates rather than
# demanding an exact match.
import io
import os
import subprocess
import sys
from functools import lru_cache

from PIL import Image, ImageChops, ImageStat


@lru_cache(maxsize=None)
def load(path):
    return Image.open(path).convert("RGB")


def screenshot():
    command = ["import", "-window", "root", "-depth", "8", "ppm:-"]
    grab = subprocess.run(command, capture_output=True, check=True)
    return Image.open(io.BytesIO(grab.stdout)).convert("RGB")


def changed_pixels(a, b):
    """Pixels that differ at all between two pictures of the same size."""
    red, green, blue = ImageChops.difference(a, b).split()
    most = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    return a.width * a.height - most.histogram()[0]


def distance(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


def crop(image, x, y, w, h):
    return image.crop((x, y, x + w, y + h))


def brick_types(shot, sheet, rows):
    """The brick type closest to each cell of the given rows."""
    found = []
    for row in rows:
        for column in range(12):
            cell = crop(shot, 7 + 50 * column, 100 + 30 * row, 50, 30)
            scores = [distance(cell, crop(sheet, 50 * t, 0, 50, 30)) for t in range(11)]
            found.append(scores.index(min(scores)))
    return found


def digit_at(shot, digits, panel, x, y):
    """The digit whose cell, keyed over the side panel, is closest to (x, y)."""
    place = crop(shot, x, y, 16, 23)
    background = crop(panel, x - 607, y, 16, 23)
    scores = []
    for d in range(10):
        cell = crop(digits, 16 * d, 0, 16, 23)
        mask = cell.convert("L").point(lambda v: 255 if v > 8 else 0)
        expected = background.copy()
        expected.paste(cell, (0, 0), mask)
        scores.append(distance(place, expected))
    return scores.index(min(scores))


def paddle_centre(shot):
    """The middle of the lit pixels of the paddle's strip in the play field."""
    xs = [x for x in range(7, 607) if sum(shot.getpixel((x, 592))) > 60]
    return (min(xs) + max(xs)) / 2 if xs else -1


def lit(shot, x, y, w, h):
    return ImageStat.Stat(crop(shot, x, y, w, h)).mean


def judge(shot, shots, command, args):
    if command == "bricks":
        return " ".join(str(t) for t in brick_types(shot, load("images/Brique.jpg"), range(8)))
    if command == "digit":
        x, y = int(args[0]), int(args[1])
        return digit_at(shot, load("images/Score.bmp"), load("images/FondInfos.jpg"), x, y)
    if command == "paddle":
        return paddle_centre(shot)
    if command == "ballrest":
        # Brightness of the strip above the paddle where a resting ball sits.
        x = int(float(args[0]))
        return int(sum(lit(shot, x - 8, 573, 16, 12)))
    if command == "like":
        # Distance of a region to the same region of a picture drawn at (px, py).
        picture = load(args[0])
        x, y, w, h, px, py = (int(v) for v in args[1:7])
        return int(distance(crop(shot, x, y, w, h), crop(picture, x - px, y - py, w, h)))
    if command == "differ":
        # Pixels that differ from the screenshot NAME, in the whole or in a region x y w h.
        other = shots[args[0]]
        if len(args) == 5:
            x, y, w, h = (int(v) for v in args[1:5])
            return changed_pixels(crop(shot, x, y, w, h), crop(other, x, y, w, h))
        return changed_pixels(shot, other)
    raise ValueError(f"unknown command {command}")


def answer(line, out, shots):
    words = line.split()
    if words[:1] == ["shot"]:
        if "." in shots:
            shots["-"] = shots["."]
        shots[words[1]] = shots["."] = screenshot()
        shots["."].save(os.path.join(out, words[1] + ".png"), compress_level=1)
        return "ok"
    answers = []
    while words:
        end = words.index("+") if "+" in words else len(words)
        answers.append(str(judge(shots["."], shots, words[0], words[1:end])))
        words = words[end + 1:]
    return ";".join(answers)


def main(out):
    shots = {}
    for line in iter(sys.stdin.readline, ""):
        try:
            reply = answer(line, out, shots)
        except Exception as problem:  # the script sees it as a failed check
            reply = f"error: {problem}"
        print(reply, flush=True)


main(sys.argv[1])
