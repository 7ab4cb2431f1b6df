#include "level_cells.h"

#include <iostream>

#include "../app/constants.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"

Brick* makeBrick(char cell, int row, int column, int& bricksLeft) {
  if (cell >= 'a' && cell <= 'i') {
    ++bricksLeft;
    return new Brick(cell - 'a' + Soft1, row, column);
  }
  if (cell == 'j') return new Brick(Indestructible, row, column);
  if (cell != '0') std::cout << "Problème dans le tableau de brique de niveau" << std::endl;
  return new Brick(EmptyCell, row, column);
}

Capsule* makeCapsule(char cell, int row, int column) {
  if (cell >= 'k' && cell <= 'r') return new Capsule(cell - 'k' + Points1000, 1, row, column);
  if (cell >= 's' && cell <= 'u') return new Capsule(cell - 's' + ReversedControls, 0, row, column);
  if (cell != '0') std::cout << "Problème dans le tableau de bonus de niveau" << std::endl;
  return new Capsule(NoCapsule, 1, row, column);
}
