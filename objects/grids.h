// The bricks and capsules of the current level, one of each per cell,
// indexed row * GRID_COLUMNS + column with row 0 at the top. They belong to
// the running game; every cell holds an object while a game exists.
#pragma once
#include "../base/constants.h"

class Brick;
class Capsule;

// A cell of the grids: its row from the top and its column from the left.
struct GridCell {
  int row;
  int column;
};

extern Brick* brickGrid[GRID_CELLS];
extern Capsule* capsuleGrid[GRID_CELLS];

// The brick a ball or a shot meets at a point of the field: none outside
// the grid, in an empty cell or where the brick is destroyed.
Brick* brickAt(double x, double y);
