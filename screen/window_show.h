// Showing the display surface through the layer's own window: its changed
// rectangles scaled into the window's framebuffer and sent alone. Held by
// the screen's one owner of what the screen holds (display.cpp).
#pragma once
#include <SDL.h>

#include <memory>

#include "frame_scale.h"
#include "layer_window.h"

class WindowShow {
 public:
  // Shows the rectangles of the display surface (all of it when `whole`) in
  // the layer's window, or returns false where the layer is to show them:
  // then the next frame this shows is whole.
  bool show(const SDL_Surface* screen, const SDL_Rect* rects, int count, bool whole);

  // After a switch of the video mode: the window, its framebuffer and the
  // way to show are found again, and the next frame shown is whole.
  void forget();

 private:
  bool sameScaling(const SDL_Surface& screen, const WindowPixels& window) const;
  void prepareScaling(const SDL_Surface& screen, const WindowPixels& window);
  bool drawWhole(const SDL_Surface& screen, const WindowPixels& window);
  bool drawRects(const SDL_Surface& screen, const WindowPixels& window, const SDL_Rect* rects,
                 int count);

  bool inspected = false;
  LayerWindowOffer offer;
  std::unique_ptr<FrameScaler> scaler;
  // The picture and the framebuffer the scaler was made for.
  int pictureWidth = 0;
  int pictureHeight = 0;
  Uint32 pictureMasks[3] = {};
  int windowWidth = 0;
  int windowHeight = 0;
  // The framebuffer last drawn into; another one holds nothing of ours.
  const void* lastPixels = nullptr;
  bool wholeDue = true;
};
