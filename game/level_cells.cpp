/*
 * Decodes one layout character into a brick or capsule allocated with new; Game keeps the pointer
 * in its grid, and freeLevel deletes it before another level is loaded.
 */
#include "level_cells.h"

#include <iostream>

#include "../base/constants.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/capsule_table.h"

Brick* makeBrick(char cell, GridCell place, int& bricksLeft) {
  if (cell >= 'a' && cell <= 'i') {
    ++bricksLeft;
    // Letters map in order onto consecutive types, so 'c' gives Soft1 + 2.
    return new Brick(BrickType(cell - 'a' + Soft1), place);
  }
  if (cell == 'j') return new Brick(Indestructible, place);
  if (cell != '0') std::cout << "Problème dans le tableau de brique de niveau" << std::endl;
  return new Brick(EmptyCell, place);
}

Capsule* makeCapsule(char cell, GridCell place) {
  if (const CapsuleRow* row = capsuleRowOf(cell))
    return new Capsule(row->kind, row->isBonus, place);
  if (cell != '0') std::cout << "Problème dans le tableau de bonus de niveau" << std::endl;
  return new Capsule(NoCapsule, true, place);
}
