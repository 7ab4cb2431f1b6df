#include "brick.h"

#include "../base/constants.h"
#include "capsule.h"
#include "grids.h"

namespace {

// Hits a brick withstands before the destroying one: the families of three
// need one to three hits; an empty cell has -1.
int strengthOf(int type) {
  if (type >= Soft1 && type <= Precious3) return (type - Soft1) % 3;
  if (type == Indestructible) return 10;
  return -1;
}

int pointsOf(int type) {
  if (type >= Soft1 && type <= Soft3) return 100;
  if (type >= Hard1 && type <= Hard3) return 500;
  if (type >= Precious1 && type <= Precious3) return 1000;
  return 0;
}

}  // namespace

Brick::Brick(BrickType newType, GridCell cell)
    : type(newType),
      strength(strengthOf(newType)),
      points(pointsOf(newType)),
      row(cell.row),
      column(cell.column),
      scoreRef(nullptr),
      bricksLeftRef(nullptr),
      sourceRect(),
      screenRect() {
  setSourceRect();
  screenRect.x = static_cast<Sint16>(column * BRICK_WIDTH + FIELD_EDGE);
  screenRect.y = static_cast<Sint16>(row * BRICK_HEIGHT + GRID_TOP);
  screenRect.w = BRICK_WIDTH;
  screenRect.h = BRICK_HEIGHT;
}

void Brick::link(ScoreCounter score, BricksLeftCounter bricksLeft) {
  scoreRef = score.points;
  bricksLeftRef = bricksLeft.count;
}

// A weakening hit steps one type down inside the family; the points stay
// those fixed at construction and are paid only by the destroying hit.
void Brick::hit() {
  switch (type) {
    case Soft1:
    case Hard1:
    case Precious1: {
      type = EmptyCell;
      strength = -1;
      *scoreRef += points;
      --*bricksLeftRef;
      Capsule* capsule = capsuleGrid[row * GRID_COLUMNS + column];
      if (capsule != nullptr) capsule->release();
      points = 0;
      break;
    }
    case Soft2:
    case Soft3:
    case Hard2:
    case Hard3:
    case Precious2:
    case Precious3:
      --type;
      strength = strengthOf(type);
      break;
    default: break;
  }
  setSourceRect();
}

// Empty cells are drawn too: sheet cell 0 is the empty cell's picture.
void Brick::draw(SDL_Surface* sheet, Canvas canvas) const {
  canvas.place(sheet, sourceRect, screenRect.x, screenRect.y);
}

void Brick::setSourceRect() {
  sourceRect.x = static_cast<Sint16>(type * BRICK_WIDTH);
  sourceRect.y = 0;
  sourceRect.w = BRICK_WIDTH;
  sourceRect.h = BRICK_HEIGHT;
}
