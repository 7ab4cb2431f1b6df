#include "grids.h"

Brick* brickGrid[GRID_CELLS] = {};
Capsule* capsuleGrid[GRID_CELLS] = {};
