#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/grids.h"
#include "game.h"
#include "level_cells.h"

void Game::setUpLevel() {
  freeLevel();
  loadBricks();
  loadCapsules();
}

void Game::loadBricks() {
  // Counted from zero: a count that N and a ball's hit in the same pass
  // took below zero must not carry into the next level.
  bricksLeft = 0;
  for (int row = 0; row < GRID_ROWS; ++row) {
    for (int column = 0; column < GRID_COLUMNS; ++column) {
      int cell = row * GRID_COLUMNS + column;
      brickGrid[cell] =
          makeBrick(levels.brickCharAt(cell, level), GridCell{row, column}, bricksLeft);
    }
  }
}

void Game::loadCapsules() {
  for (int row = 0; row < GRID_ROWS; ++row) {
    for (int column = 0; column < GRID_COLUMNS; ++column) {
      int cell = row * GRID_COLUMNS + column;
      capsuleGrid[cell] = makeCapsule(levels.capsuleCharAt(cell, level), GridCell{row, column});
    }
  }
}

void Game::freeLevel() {
  for (int cell = 0; cell < GRID_CELLS; ++cell) {
    delete brickGrid[cell];
    delete capsuleGrid[cell];
    brickGrid[cell] = nullptr;
    capsuleGrid[cell] = nullptr;
  }
}
