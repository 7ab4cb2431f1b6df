/*
 * Scales the display surface into the framebuffer of the layer's window and sends only the areas
 * that need it. What must last from one frame to the next is in `shown`: the window's offer, the
 * scaler and whether a whole frame is owed. Each frame first settles whether the window can be
 * used, then checks the scaler and the framebuffer, and only then chooses between the whole
 * picture and the rectangles.
 */
#include "window_show.h"

#include <memory>
#include <vector>

#include "frame_scale.h"
#include "layer_window.h"
#include "present_path.h"

namespace {

struct Shown {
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
  // True while the window may lack parts of the current picture; only a whole frame that was sent
  // clears it.
  bool wholeDue = true;
};

Shown shown;

// The masks count as well as the sizes, since two 16-bit formats can place their colours
// differently.
bool sameScaling(const SDL_Surface& screen, const WindowPixels& window) {
  const SDL_PixelFormat& format = *screen.format;
  return shown.scaler && shown.pictureWidth == screen.w && shown.pictureHeight == screen.h &&
         shown.pictureMasks[0] == format.Rmask && shown.pictureMasks[1] == format.Gmask &&
         shown.pictureMasks[2] == format.Bmask && shown.windowWidth == window.width &&
         shown.windowHeight == window.height;
}

void prepareScaling(const SDL_Surface& screen, const WindowPixels& window) {
  if (sameScaling(screen, window)) return;
  shown.scaler = std::make_unique<FrameScaler>(*screen.format, screen.w, screen.h, window.width,
                                               window.height, SHOWN_SCALE_RULE);
  shown.pictureWidth = screen.w;
  shown.pictureHeight = screen.h;
  shown.pictureMasks[0] = screen.format->Rmask;
  shown.pictureMasks[1] = screen.format->Gmask;
  shown.pictureMasks[2] = screen.format->Bmask;
  shown.windowWidth = window.width;
  shown.windowHeight = window.height;
  // What the window holds came from the old scaling, so rectangles from the new one would not fit
  // beside it.
  shown.wholeDue = true;
}

bool drawWhole(const SDL_Surface& screen, const WindowPixels& window) {
  shown.scaler->drawWhole(screen, window);
  WindowArea all{0, 0, window.width, window.height};
  return sendLayerWindowAreas(&all, 1);
}

bool drawRects(const SDL_Surface& screen, const WindowPixels& window, const SDL_Rect* rects,
               int count) {
  std::vector<WindowArea> areas;
  for (int i = 0; i < count; ++i) {
    WindowArea area = shown.scaler->reach(rects[i]);
    // A rectangle that reaches no pixel of the window is neither drawn nor sent.
    if (area.w <= 0 || area.h <= 0) continue;
    shown.scaler->draw(screen, area, window);
    areas.push_back(area);
  }
  // Having nothing to send is a success: false would hand the frame to the layer and make the next
  // one whole.
  return areas.empty() || sendLayerWindowAreas(areas.data(), int(areas.size()));
}

}  // namespace

bool showThroughWindow(const SDL_Surface* screen, const SDL_Rect* rects, int count, bool whole) {
  if (!shown.inspected) {
    shown.offer = inspectLayerWindow();
    shown.inspected = true;
  }
  WindowPixels window;
  // For any pixel size but 2 bytes, the && stops before the window is asked for its pixels.
  bool onWindow = screen->format->BytesPerPixel == 2 && choosePresentPath(shown.offer, [&window] {
                                                          return layerWindowPixels(window);
                                                        }) == PresentPath::WindowFramebuffer;
  if (!onWindow) {
    shown.wholeDue = true;
    return false;
  }
  prepareScaling(*screen, window);
  // This must come before the choice below: in a new buffer, drawing two changed rectangles would
  // leave all the rest stale.
  if (window.pixels != shown.lastPixels) shown.wholeDue = true;
  bool sent = shown.wholeDue || whole ? drawWhole(*screen, window)
                                      : drawRects(*screen, window, rects, count);
  shown.lastPixels = window.pixels;
  // A failed send leaves a whole frame owed, so the next call repairs what this one did not show.
  shown.wholeDue = !sent;
  return sent;
}

void forgetLayerWindow() {
  // The scaler stays, as prepareScaling replaces it if the new mode changes a size or a mask.
  shown.inspected = false;
  shown.lastPixels = nullptr;
  shown.wholeDue = true;
}
