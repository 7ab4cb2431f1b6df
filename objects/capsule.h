// The bonus or penalty hidden in one grid cell: waits, falls once its
// brick is destroyed, and is caught by the paddle or lost below it.
#pragma once
#include <SDL.h>

#include "../app/constants.h"

class Paddle;

class Capsule {
 public:
  Capsule(int kind, int isBonus, int row, int column);
  void link(Paddle* paddle);
  void release();
  void fall();
  int catchTest();
  void draw(SDL_Surface* bonusSheet, SDL_Surface* penaltySheet, SDL_Surface* screen) const;
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getScreenRect() const { return screenRect; }
  SDL_Rect getSourceRect() const { return sourceRect; }
  CapsuleState getState() const { return state; }
  int getKind() const { return kind; }
  int getIsBonus() const { return isBonus; }
  int getX() const { return x; }
  int getY() const { return y; }

 private:
  void setSourceRect();
  void setRects();

  int x;
  int y;
  int kind;
  int isBonus;
  CapsuleState state;
  Paddle* paddle;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
