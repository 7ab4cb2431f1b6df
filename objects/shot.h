// A projectile of the shooting paddle: rises from the paddle's centre and
// breaks the first brick it meets.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"
#include "../base/constants.h"

class Paddle;

class Shot {
 public:
  Shot();
  void link(Paddle* paddle, int* shotsInFlight);
  void arm();
  void disarm();
  void fire();
  void update();
  void draw(SDL_Surface* picture, Canvas canvas) const;
  ShotState getState() const { return state; }
  double getX() const { return x; }
  double getY() const { return y; }
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getScreenRect() const { return screenRect; }

 private:
  void finish();
  // True when a brick was hit (the indestructible one too); the shot is
  // then over.
  bool hitBrickAt(double px, double py);
  void setScreenRect();
  void setUpdateRect();

  double x;
  double y;
  ShotState state;
  Paddle* paddle;
  int* shotsInFlight;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
