// The player's bat along the bottom of the field: moved by the mouse's
// relative motion or, in the demonstration, sent to a target centre.
#pragma once
#include <SDL.h>

class Paddle {
 public:
  Paddle();
  void reset();
  void moveBy(double d);
  void moveTo(double target);
  void draw(SDL_Surface* picture, SDL_Surface* screen) const;
  void grow();
  void shrink();
  void reverse();
  void setShooting(int form);
  int getShooting() const { return shooting; }
  double getX() const { return x; }
  int getWidth() const { return width; }
  int getDirection() const { return direction; }
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getSourceRect() const { return sourceRect; }
  SDL_Rect getScreenRect() const { return screenRect; }

 private:
  void setSourceRect();
  void setScreenRect();
  void setUpdateRect();

  double x;
  int width;
  int shooting;
  int direction;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
