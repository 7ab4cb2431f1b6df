// One of the five balls: out of play, waiting to respawn, resting on the
// paddle or moving, with its bounces off walls, paddle and bricks.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"
#include "../base/constants.h"

class Paddle;

// The game's counters a lost ball changes, each of a type of its own so that
// the two cannot be linked in each other's place.
struct LivesCounter {
  int* count;
};
struct BallsInPlayCounter {
  int* count;
};

class Ball {
 public:
  Ball();
  void link(Paddle* paddle, double* speed, LivesCounter lives, BallsInPlayCounter ballsInPlay);
  void putOnPaddle();
  void followPaddle();
  void launch();
  void update();
  void draw(SDL_Surface* picture, Canvas canvas) const;
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getScreenRect() const { return screenRect; }
  void setState(BallState newState) { state = newState; }
  BallState getState() const { return state; }
  double getX() const { return x; }
  double getY() const { return y; }
  double getDx() const { return dx; }
  double getDy() const { return dy; }

  // Direction from two small integers, normalised from their integer sum.
  void setDirection(int a, int b);
  // Puts the centre somewhere, for tests and tools; the rectangles follow.
  void setPosition(double newX, double newY);

 private:
  void move();
  bool meetsPaddleLine() const;
  void reverseDx() { dx = -dx; }
  void reverseDy() { dy = -dy; }
  void bounceOnPaddle();
  void hitBricks();
  // True when a brick was hit (the indestructible one too).
  bool hitBrickAt(double px, double py);
  void setScreenRect();
  void setUpdateRect();

  double x;
  double y;
  double dx;
  double dy;
  BallState state;
  Paddle* paddle;
  double* speed;
  int* lives;
  int* ballsInPlay;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
