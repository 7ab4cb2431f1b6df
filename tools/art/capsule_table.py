"""The game's capsule table (objects/capsule_table.h), read by the art: each
kind's family, cell, legend and colours come from the row the game itself
compiles, so the pictures and the game cannot disagree."""
import os
import re

HEADER = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "objects", "capsule_table.h")

ROW = re.compile(r"""\{\s*(\w+),\s*'(.)',\s*(true|false),\s*(\d+),\s*CapsuleEffect::(\w+),\s*(\d+),
                     \s*"((?:[^"\\]|\\.)*)",\s*0x([0-9A-Fa-f]{6}),\s*0x([0-9A-Fa-f]{6})\s*\}""", re.X)


def _rgb(text):
    v = int(text, 16)
    return (v >> 16, (v >> 8) & 255, v & 255)


def rows(path=HEADER):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("CAPSULE_TABLE[]"):]
    body = body[body.index("{") + 1:body.index("};")]
    found = [{"kind": m[1], "letter": m[2], "bonus": m[3] == "true", "cell": int(m[4]),
              "effect": m[5], "points": int(m[6]), "legend": m[7], "body": _rgb(m[8]),
              "sign": _rgb(m[9])} for m in ROW.finditer(body)]
    # Every row of the table must have been read, or the art would lose a kind.
    if len(found) != body.count("{"):
        raise ValueError(f"{path}: read {len(found)} capsule rows of {body.count('{')}")
    return found


CAPSULES = rows()
