/*
 * Allocates one object for each cell character, empty cells included, and leaves it to the caller
 * to delete.
 */
#include "level_cells.h"

#include "../base/constants.h"
#include "../base/message_table.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/capsule_table.h"

Brick* makeBrick(char cell, GridCell place, int& bricksLeft) {
  if (cell >= 'a' && cell <= 'i') {
    ++bricksLeft;
    // The letter's distance from 'a' is added to Soft1: 'c' gives Soft1 + 2.
    return new Brick(BrickType(cell - 'a' + Soft1), place);
  }
  // Returns without touching bricksLeft.
  if (cell == 'j') return new Brick(Indestructible, place);
  if (cell != '0') say(Message::BadBrickCell);
  return new Brick(EmptyCell, place);
}

Capsule* makeCapsule(char cell, GridCell place) {
  if (const CapsuleRow* row = capsuleRowOf(cell))
    return new Capsule(row->kind, row->isBonus, place);
  // Reached only when the capsule table has no row for the character.
  if (cell != '0') say(Message::BadCapsuleCell);
  return new Capsule(NoCapsule, true, place);
}
