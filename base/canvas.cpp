/*
 * Routes each picture to the step list when there is one, otherwise clipped onto the surface.
 */
#include "canvas.h"

#include "blit.h"
#include "frame_steps.h"

void Canvas::clear() const {
  // A canvas over steps has no surface; redrawArea blackens each changed area instead.
  if (surface != nullptr) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
}

void Canvas::place(SDL_Surface* picture, const SDL_Rect& source, int x, int y) const {
  if (picture == nullptr) return;
  if (steps != nullptr) {
    steps->add(picture, source, x, y);
  } else if (surface != nullptr) {
    blitClipped(picture, source, surface, x, y);
  }
}

void Canvas::place(SDL_Surface* picture, int x, int y) const {
  // Checked here too, as the next line reads the picture's size.
  if (picture == nullptr) return;
  place(picture, SDL_Rect{0, 0, Uint16(picture->w), Uint16(picture->h)}, x, y);
}
