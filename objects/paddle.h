// The player's bat along the bottom of the field: moved by the mouse's
// relative motion or, in the demonstration, sent to a target centre.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"

// Which way the paddle follows the mouse; the numbers are the traces'.
enum class PaddleDirection { Reversed = -1, Normal = 1 };

class Paddle {
 public:
  Paddle();
  void reset();
  void moveBy(double d);
  void moveTo(double target);
  void draw(SDL_Surface* picture, Canvas canvas) const;
  void grow();
  void shrink();
  void reverse();
  // The shooting paddle's form, drawn with a picture of its own.
  void setShooting(bool shootingForm);
  bool isShooting() const { return shooting; }
  double getX() const { return x; }
  int getWidth() const { return width; }
  PaddleDirection getDirection() const { return direction; }
  SDL_Rect getUpdateRect() const { return updateRect; }
  SDL_Rect getSourceRect() const { return sourceRect; }
  SDL_Rect getScreenRect() const { return screenRect; }

 private:
  void setSourceRect();
  void setScreenRect();
  void setUpdateRect();

  double x;
  int width;
  bool shooting;
  PaddleDirection direction;
  SDL_Rect sourceRect;
  SDL_Rect screenRect;
  SDL_Rect updateRect;
};
