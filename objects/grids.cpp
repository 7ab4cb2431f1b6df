#include "grids.h"

#include "brick.h"

Brick* brickGrid[GRID_CELLS] = {};
Capsule* capsuleGrid[GRID_CELLS] = {};

// The cell is tested before the truncation, so a point just left of or
// above the grid is outside it rather than in its first column or row.
Brick* brickAt(double x, double y) {
  const double row = (y - GRID_TOP) / BRICK_HEIGHT;
  const double column = (x - FIELD_EDGE) / BRICK_WIDTH;
  if (row < 0 || row >= GRID_ROWS || column < 0 || column >= GRID_COLUMNS) return nullptr;
  Brick* brick = brickGrid[static_cast<int>(row) * GRID_COLUMNS + static_cast<int>(column)];
  if (brick == nullptr || brick->getStrength() == -1) return nullptr;
  return brick;
}
