// The steps of the frame of play that the display surface holds, while it
// holds one: the next frame is drawn again only where its steps differ.
// Held by the screen's one owner of what the screen holds, on every
// platform.
#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

#include "../base/frame_steps.h"

class HeldFrame {
 public:
  // Draws the frame onto the surface, again only where its steps differ
  // from the frame held (all of it when none is), and keeps its steps;
  // `steps` is handed the list they replace. Answers where it drew.
  std::vector<SDL_Rect> draw(SDL_Surface* screen, FrameSteps& steps) {
    std::vector<SDL_Rect> drawn = redrawChanges(screen, onSurface ? &held : nullptr, steps);
    std::swap(held, steps);
    onSurface = true;
    return drawn;
  }

  // Something else drew on the surface.
  void forget() { onSurface = false; }

 private:
  FrameSteps held;
  bool onSurface = false;
};
