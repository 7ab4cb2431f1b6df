// The few functions of the SDL 2 below the 1.2 layer that SDL 1.2 has no
// word for: the grab and the pointer's place in the layer's own window, and
// the screen saver.
//
// Both libraries export functions of the same names, so the game never
// links SDL 2: they are looked up in the copy the layer has loaded. Under
// the classic SDL 1.2 nothing is found, and the callers fall back on what
// SDL 1.2 offers.
#pragma once

struct LayerSdl2 {
  void* (*getWindow)() = nullptr;  // the layer's own: its SDL 2 window
  void (*setWindowGrab)(void*, int) = nullptr;
  unsigned (*getWindowFlags)(void*) = nullptr;
  void (*getWindowSize)(void*, int*, int*) = nullptr;
  void (*warpMouseInWindow)(void*, int, int) = nullptr;
  void (*enableScreenSaver)() = nullptr;
  void (*disableScreenSaver)() = nullptr;
  int (*isScreenSaverEnabled)() = nullptr;
  int (*getWindowWMInfo)(void*, void*) = nullptr;

  // The layer's window now (made again on a change of video mode), or null.
  void* window() const { return getWindow ? getWindow() : nullptr; }
};

// The part of SDL 2's SDL_SysWMinfo read here, as its stable ABI lays it
// out: the version asked for, the window system, and on X11 its connection.
struct LayerSdl2WindowSystem {
  unsigned char version[3] = {2, 0, 0};
  int subsystem = 0;
  union {
    struct {
      void* display;
      unsigned long window;
    } x11;
    unsigned char room[64];
  } info{};
};
constexpr int SDL2_SYSWM_X11 = 2;

// SDL 2 window flag: the window holds the pointer.
constexpr unsigned SDL2_WINDOW_MOUSE_GRABBED = 0x00000100;

const LayerSdl2& layerSdl2();
