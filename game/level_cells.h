// Turns one character of a level's grids into the object of its cell.
#pragma once
#include "../objects/grids.h"

class Brick;
class Capsule;

// "0" is an empty cell, "a" to "i" the breakable types 1 to 9 (each adds 1
// to bricksLeft), "j" the indestructible type 10. Any other character is
// reported and gives an empty cell, so that every cell still holds a brick.
Brick* makeBrick(char cell, GridCell place, int& bricksLeft);

// "0" is no capsule, a letter of the capsule table its kind and family.
// Any other character is reported and gives no capsule, so that every cell
// still holds one.
Capsule* makeCapsule(char cell, GridCell place);
