// Where a frame's pictures go: straight onto a surface, or into a list of
// steps (frame_steps.h) that is compared with the frame before it, so that
// only where the two differ is drawn again.
#pragma once
#include <SDL.h>

class FrameSteps;

class Canvas {
 public:
  // Draws straight onto the surface; a missing surface draws nothing. Not
  // explicit: a surface is a canvas wherever a draw function wants one.
  Canvas(SDL_Surface* onto) : surface(onto) {}
  explicit Canvas(FrameSteps& into) : steps(&into) {}

  // Every frame starts from a black screen.
  void clear() const;
  // As SDL_BlitSurface of that part of the picture with its top-left corner
  // at (x, y); a missing picture draws nothing.
  void place(SDL_Surface* picture, const SDL_Rect& source, int x, int y) const;
  // The whole picture.
  void place(SDL_Surface* picture, int x, int y) const;

 private:
  SDL_Surface* surface = nullptr;
  FrameSteps* steps = nullptr;
};
