// The bonus or penalty hidden in one grid cell: waits, falls once its
// brick is destroyed, and is caught by the paddle or lost below it.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"
#include "../base/constants.h"
#include "grids.h"

class Paddle;

class Capsule {
 public:
  // A bonus is drawn from the bonus sheet, any other capsule from the
  // penalty sheet.
  Capsule(CapsuleKind kind, bool isBonus, GridCell cell);
  void link(Paddle* paddle);
  void release();
  void fall();
  // The kind of a capsule caught in this pass, or NoCapsule.
  CapsuleKind catchTest();
  void draw(SDL_Surface* bonusSheet, SDL_Surface* penaltySheet, Canvas canvas) const;
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getScreenRect() const { return screenRect; }
  SDL_Rect getSourceRect() const { return sourceRect; }
  CapsuleState getState() const { return state; }
  CapsuleKind getKind() const { return kind; }
  bool getIsBonus() const { return isBonus; }
  int getX() const { return x; }
  int getY() const { return y; }

 private:
  void setSourceRect();
  void setRects();

  int x;
  int y;
  CapsuleKind kind;
  bool isBonus;
  CapsuleState state;
  Paddle* paddle;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
