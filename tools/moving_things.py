"""Counts what moved in the play field between two screenshots of the
game at 800 x 600: capsules (24 x 15 pixels) and balls (12 x 12), the
paddle's row left out. Prints "CAPSULES BALLS MOVING": the last counts
whatever moved at all.
    python3 tools/moving_things.py BEFORE.png AFTER.png"""
import sys

from PIL import Image, ImageChops

FIELD = (8, 0, 600, 556)  # left, top, right, bottom: above the paddle's row


def changed_share(before, after):
    diff = ImageChops.difference(before.convert("RGB"), after.convert("RGB")).convert("L")
    changed = diff.point(lambda v: 255 if v > 40 else 0).histogram()[255]
    return changed / (diff.width * diff.height)


def moved_blobs(before, after):
    diff = ImageChops.difference(before.convert("RGB"), after.convert("RGB")).crop(FIELD)
    mask = diff.convert("L").point(lambda v: 255 if v > 40 else 0)
    width, height = mask.size
    pixels = mask.load()
    seen = set()
    blobs = []
    for y in range(height):
        for x in range(width):
            if pixels[x, y] == 0 or (x, y) in seen:
                continue
            stack = [(x, y)]
            seen.add((x, y))
            xs, ys = [], []
            while stack:
                px, py = stack.pop()
                xs.append(px)
                ys.append(py)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and pixels[nx, ny] and \
                            (nx, ny) not in seen:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            blobs.append((min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return blobs


def main():
    before, after = (Image.open(path) for path in sys.argv[1:3])
    if changed_share(before, after) > 0.05:
        print(0, 0, 0)  # another screen coming, not things moving on one
        return
    blobs = moved_blobs(before, after)
    # A falling capsule changes the pixels of its top and bottom edges (or
    # of where it was and where it is, if it fell further than its height):
    # blobs as wide as itself, one above the other in the same column. A
    # ball leaves blobs about half as wide; a broken brick twice as wide.
    capsules = []
    for x, y, w, h in blobs:
        if 20 <= w <= 30 and h >= 2:
            if not any(abs(x - cx) <= 3 and abs(y - cy) <= 60 for cx, cy in capsules):
                capsules.append((x, y))
    balls = sum(1 for _, _, w, h in blobs if 9 <= w <= 19 and h >= 2)
    print(len(capsules), balls, len(blobs))

if __name__ == "__main__":
    main()
