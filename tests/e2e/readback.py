"""The screen read back against the frame the game showed, for
large_screens.sh:
  readback.py compare FRAME EXPECTED.ppm SHOT.ppm DIFF.png [BITS]
      prints how many pixels of the screenshot differ from the expected
      window (and keeps where, as DIFF.png, when any does), in the high
      bits of each channel that the display holds (BITS: red, green and
      blue, "8,8,8" by default)
  readback.py kind FRAME SOURCE
      prints what the frame shows: menu, play or other
"""
import sys

from PIL import Image, ImageChops, ImageStat


def frame(path):
    with open(path, "rb") as raw:
        header = raw.readline().split()
        width, height, pitch = int(header[0]), int(header[1]), int(header[2])
        data = raw.read()
    return Image.frombytes("RGB", (width, height), data, "raw", "BGR;16", pitch)


def high_bits(picture, bits):
    channels = [channel.point(lambda v, b=b: v >> (8 - b))
                for channel, b in zip(picture.split(), bits)]
    return Image.merge("RGB", channels)


def compare(frame_path, expected_path, shot_path, diff_path, bits="8,8,8"):
    bits = [int(b) for b in bits.split(",")]
    expected = high_bits(Image.open(expected_path).convert("RGB"), bits)
    shot = high_bits(Image.open(shot_path).convert("RGB"), bits)
    if expected.size != shot.size:
        print(f"{expected.size[0] * expected.size[1]} (the screen is {shot.size}, "
              f"not {expected.size})")
        return
    difference = ImageChops.difference(expected, shot).convert("L").point(
        lambda v: 255 if v else 0)
    count = difference.histogram()[255]
    if count:
        difference.save(diff_path)
    print(count)


def kind(frame_path, source):
    shown = frame(frame_path)

    def near(picture, region, at):
        x, y, w, h = region
        ax, ay = at
        expected = Image.open(f"{source}/images/{picture}").convert("RGB").crop(
            (x - ax, y - ay, x - ax + w, y - ay + h))
        seen = shown.crop((x, y, x + w, y + h))
        return sum(ImageStat.Stat(ImageChops.difference(seen, expected)).mean) / 3 < 8

    if near("FondMenu.jpg", (0, 200, 240, 400), (0, 0)):
        print("menu")
    elif near("FondInfos.jpg", (610, 320, 180, 10), (607, 0)):
        print("play")
    else:
        print("other")


if __name__ == "__main__":
    if sys.argv[1] == "compare":
        compare(*sys.argv[2:7])
    else:
        kind(*sys.argv[2:4])
