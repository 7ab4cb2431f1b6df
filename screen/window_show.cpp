/*
 * Draws a frame into the window's framebuffer and sends it, or returns false so that the layer
 * shows it. Each call gets the framebuffer afresh, remakes the scaler when a size or colour mask
 * differs, then draws either everything or the changed rectangles. wholeDue carries from call to
 * call that the framebuffer lacks an earlier frame, so rectangles alone would leave stale pixels.
 */
#include "window_show.h"

#include <memory>
#include <vector>

#include "present_path.h"

bool WindowShow::sameScaling(const SDL_Surface& screen, const WindowPixels& window) const {
  const SDL_PixelFormat& format = *screen.format;
  return scaler && pictureWidth == screen.w && pictureHeight == screen.h &&
         pictureMasks[0] == format.Rmask && pictureMasks[1] == format.Gmask &&
         pictureMasks[2] == format.Bmask && windowWidth == window.width &&
         windowHeight == window.height;
}

void WindowShow::prepareScaling(const SDL_Surface& screen, const WindowPixels& window) {
  if (sameScaling(screen, window)) return;
  scaler = std::make_unique<FrameScaler>(*screen.format, screen.w, screen.h, window.width,
                                         window.height, SHOWN_SCALE_RULE);
  pictureWidth = screen.w;
  pictureHeight = screen.h;
  pictureMasks[0] = screen.format->Rmask;
  pictureMasks[1] = screen.format->Gmask;
  pictureMasks[2] = screen.format->Bmask;
  windowWidth = window.width;
  windowHeight = window.height;
  // What the framebuffer holds was scaled for the old sizes or masks.
  wholeDue = true;
}

bool WindowShow::drawWhole(const SDL_Surface& screen, const WindowPixels& window) {
  scaler->drawWhole(screen, window);
  WindowArea all{0, 0, window.width, window.height};
  return sendLayerWindowAreas(&all, 1);
}

bool WindowShow::drawRects(const SDL_Surface& screen, const WindowPixels& window,
                           const SDL_Rect* rects, int count) {
  std::vector<WindowArea> areas;
  for (int i = 0; i < count; ++i) {
    WindowArea area = scaler->reach(rects[i]);
    // A rectangle that covers no window pixel is neither drawn nor sent.
    if (area.w <= 0 || area.h <= 0) continue;
    scaler->draw(screen, area, window);
    areas.push_back(area);
  }
  // Nothing to send counts as shown; false would force a whole frame next.
  return areas.empty() || sendLayerWindowAreas(areas.data(), int(areas.size()));
}

bool WindowShow::show(const SDL_Surface* screen, const SDL_Rect* rects, int count, bool whole) {
  if (!inspected) {
    offer = inspectLayerWindow();
    inspected = true;
  }
  WindowPixels window;
  // The lambda fills `window`, so it is read only once this is true.
  bool onWindow = screen->format->BytesPerPixel == 2 && choosePresentPath(offer, [&window] {
                                                          return layerWindowPixels(window);
                                                        }) == PresentPath::WindowFramebuffer;
  if (!onWindow) {
    wholeDue = true;
    return false;
  }
  prepareScaling(*screen, window);
  if (window.pixels != lastPixels) wholeDue = true;
  bool sent =
      wholeDue || whole ? drawWhole(*screen, window) : drawRects(*screen, window, rects, count);
  lastPixels = window.pixels;
  // A failed send is made good by a whole frame next time.
  wholeDue = !sent;
  return sent;
}

void WindowShow::forget() {
  // The scaler stays, since prepareScaling compares it with the new window anyway.
  inspected = false;
  lastPixels = nullptr;
  wholeDue = true;
}
