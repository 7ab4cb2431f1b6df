// A full play field for the object tests: all 96 cells of both grids hold an
// empty brick and a cell without capsule, linked to the fixture's counters
// and paddle; cells can be replaced, and everything is deleted afterwards.
#pragma once
#include <gtest/gtest.h>

#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/grids.h"
#include "objects/paddle.h"

namespace testsupport {

class GridFixture : public ::testing::Test {
 protected:
  GridFixture() {
    for (int row = 0; row < GRID_ROWS; ++row) {
      for (int column = 0; column < GRID_COLUMNS; ++column) {
        placeBrick(row, column, EmptyCell);
        placeCapsule(row, column, NoCapsule, true);
      }
    }
  }

  ~GridFixture() override {
    for (int i = 0; i < GRID_CELLS; ++i) {
      delete brickGrid[i];
      delete capsuleGrid[i];
      brickGrid[i] = nullptr;
      capsuleGrid[i] = nullptr;
    }
  }

  GridFixture(const GridFixture&) = delete;
  GridFixture& operator=(const GridFixture&) = delete;

  // Replaces the brick of a cell by a fresh one of that type.
  Brick* placeBrick(int row, int column, BrickType type) {
    Brick*& cell = brickGrid[row * GRID_COLUMNS + column];
    delete cell;
    cell = new Brick(type, GridCell{row, column});
    cell->link(ScoreCounter{&score}, BricksLeftCounter{&bricksLeft});
    return cell;
  }

  // Replaces the capsule of a cell by a fresh, waiting one.
  Capsule* placeCapsule(int row, int column, CapsuleKind kind, bool isBonus) {
    Capsule*& cell = capsuleGrid[row * GRID_COLUMNS + column];
    delete cell;
    cell = new Capsule(kind, isBonus, GridCell{row, column});
    cell->link(&paddle);
    return cell;
  }

  Brick* brick(int row, int column) const { return brickGrid[row * GRID_COLUMNS + column]; }
  Capsule* capsule(int row, int column) const { return capsuleGrid[row * GRID_COLUMNS + column]; }

  Paddle paddle;
  int score = 0;
  int bricksLeft = 0;
};

}  // namespace testsupport
