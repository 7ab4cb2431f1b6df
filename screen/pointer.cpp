#include "pointer.h"

#include <SDL.h>

#include "../base/constants.h"
#include "frame_scale.h"
#include "layer_sdl2.h"

namespace {

// What the program last asked of the grab.
bool held = false;

// The layer maps a window pixel back to the picture by the scale, rounding
// down: the middle one of the window pixels that come back as the point.
int windowPixelOf(int at, int pictureLength, int start, int length) {
  int first = (at * length + pictureLength - 1) / pictureLength;
  int last = ((at + 1) * length + pictureLength - 1) / pictureLength - 1;
  return start + (first + last) / 2;
}

}  // namespace

// SDL 1.2's grab, and SDL 2's to match where the layer would keep another.
void holdPointer(bool hold) {
  held = hold;
  SDL_WM_GrabInput(hold ? SDL_GRAB_ON : SDL_GRAB_OFF);
  const LayerSdl2& sdl2 = layerSdl2();
  void* window = sdl2.window();
  if (window != nullptr && sdl2.setWindowGrab != nullptr) sdl2.setWindowGrab(window, hold ? 1 : 0);
}

void takePointer() {
  SDL_ShowCursor(SDL_DISABLE);
  holdPointer(true);
}

void givePointerBack() {
  // Shown first: the layer's relative motion, which holds the pointer in
  // SDL 2 whatever the grab, ends with the hidden cursor.
  SDL_ShowCursor(SDL_ENABLE);
  holdPointer(false);
}

bool pointerHeld() {
  const LayerSdl2& sdl2 = layerSdl2();
  void* window = sdl2.window();
  if (window != nullptr && sdl2.getWindowFlags != nullptr) {
    return (sdl2.getWindowFlags(window) & SDL2_WINDOW_MOUSE_GRABBED) != 0;
  }
  return SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_ON;
}

void keepPointerAcrossSwitch() { holdPointer(held); }

WindowPoint windowPointOf(int windowWidth, int windowHeight, int x, int y) {
  WindowArea shown = letterbox(windowWidth, windowHeight, SCREEN_WIDTH, SCREEN_HEIGHT);
  return WindowPoint{windowPixelOf(x, SCREEN_WIDTH, shown.x, shown.w),
                     windowPixelOf(y, SCREEN_HEIGHT, shown.y, shown.h)};
}

void putPointerAt(int x, int y) {
  const LayerSdl2& sdl2 = layerSdl2();
  void* window = sdl2.window();
  int width = 0;
  int height = 0;
  if (window != nullptr && sdl2.getWindowSize != nullptr) {
    sdl2.getWindowSize(window, &width, &height);
  }
  if (width <= 0 || height <= 0 || sdl2.warpMouseInWindow == nullptr) {
    SDL_WarpMouse(Uint16(x), Uint16(y));
    return;
  }
  WindowPoint point = windowPointOf(width, height, x, y);
  sdl2.warpMouseInWindow(window, point.x, point.y);
}
