// One cell of the brick grid; an empty cell is a brick of type 0.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"
#include "../base/constants.h"
#include "grids.h"

// The game's counters a destroying hit changes, each of a type of its own so
// that the two cannot be linked in each other's place.
struct ScoreCounter {
  int* points;
};
struct BricksLeftCounter {
  int* count;
};

class Brick {
 public:
  Brick(BrickType type, GridCell cell);
  void link(ScoreCounter score, BricksLeftCounter bricksLeft);
  void hit();
  int getStrength() const { return strength; }
  int getType() const { return type; }
  int getPoints() const { return points; }
  void draw(SDL_Surface* sheet, Canvas canvas) const;
  SDL_Rect getSourceRect() const { return sourceRect; }
  SDL_Rect getScreenRect() const { return screenRect; }

 private:
  void setSourceRect();

  int type;
  int strength;
  int points;
  int row;
  int column;
  int* scoreRef;
  int* bricksLeftRef;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
};
