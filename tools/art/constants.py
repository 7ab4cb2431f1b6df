"""The game's shared numbers (base/constants.h), read by the art: the field's
edges and the side panel's places come from the lines the game itself
compiles, so a picture cannot put a well where the game draws no digit."""
import ast
import operator
import os
import re

HEADER = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "base", "constants.h")

LINE = re.compile(r"^constexpr int (\w+) = ([^;]+);", re.M)

# C's integer arithmetic on the non-negative numbers of the header.
OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul,
             ast.Div: operator.floordiv}


def _value(node, known):
    if isinstance(node, ast.Constant) and isinstance(node.value, int):
        return node.value
    if isinstance(node, ast.Name):
        return known[node.id]
    if isinstance(node, ast.BinOp) and type(node.op) in OPERATORS:
        return OPERATORS[type(node.op)](_value(node.left, known), _value(node.right, known))
    raise ValueError(f"{HEADER}: cannot read {ast.dump(node)}")


def numbers(path=HEADER):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    known = {}
    for name, expression in LINE.findall(text):
        known[name] = _value(ast.parse(expression, mode="eval").body, known)
    return known


NUMBERS = numbers()
