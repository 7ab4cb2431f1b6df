// One cell of the brick grid; an empty cell is a brick of type 0.
#pragma once
#include <SDL.h>

class Brick {
 public:
  Brick(int type, int row, int column);
  void link(int* score, int* bricksLeft);
  void hit();
  int getStrength() const { return strength; }
  int getType() const { return type; }
  int getPoints() const { return points; }
  void draw(SDL_Surface* sheet, SDL_Surface* screen) const;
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
