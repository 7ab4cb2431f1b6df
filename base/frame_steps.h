// A frame as the steps that draw it: the screen filled black, then parts of
// pictures placed in order. Two frames' lists tell where their pixels can
// differ: a pixel that no differing step reaches is drawn by the same steps
// in the same order in both, so it is the same. The pictures a kept list
// names must not change.
#pragma once
#include <SDL.h>

#include <vector>

struct PictureStep {
  SDL_Surface* picture;
  SDL_Rect source;  // clipped to the picture, as SDL clips it
  int x;            // where the clipped part's top-left corner lands
  int y;
};

class FrameSteps {
 public:
  void clear() { steps.clear(); }
  // As SDL_BlitSurface clips it: a part that reaches past the picture is
  // cut, and its place moves with the cut.
  void add(SDL_Surface* picture, const SDL_Rect& source, int x, int y);
  const std::vector<PictureStep>& list() const { return steps; }

 private:
  std::vector<PictureStep> steps;
};

// Takes a screen that holds the frame `before` to `now`, drawing only where
// the two differ, and returns the rectangles drawn, within the screen and
// apart from each other. With no `before` the whole frame is drawn.
std::vector<SDL_Rect> redrawChanges(SDL_Surface* screen, const FrameSteps* before,
                                    const FrameSteps& now);
