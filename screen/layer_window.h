// The SDL 2 window the 1.2 layer draws into, and its framebuffer.
//
// The layer loads SDL 2 privately and both libraries export functions of
// the same names (SDL_Init, SDL_PollEvent, ...), so the game never links
// SDL 2: its functions are looked up in the copy the layer has already
// loaded. Without the layer (the standalone SDL 1.2) nothing is found and
// everything here says so.
#pragma once
#include <string>

#include "frame_scale.h"

// What the layer and SDL 2 offer, for the choice of how to show a frame.
struct LayerWindowOffer {
  bool windowExported = false;  // the layer hands out its SDL 2 window
  bool sdl2Reached = false;     // SDL 2's functions were found where the layer loaded them
  std::string videoDriver;      // SDL 2's video driver ("x11", "wayland", ...)
  std::string renderer;         // the name of the renderer the layer shows with
};

// Looks the window up again (after a switch of the video mode) and says
// what it offers.
LayerWindowOffer inspectLayerWindow();

// The window's framebuffer as it is now (it is made again when the window
// changes size); false when there is none or its pixels are in a layout
// the scaler does not write.
bool layerWindowPixels(WindowPixels& pixels);

// Sends the rectangles of the framebuffer to the screen.
bool sendLayerWindowAreas(const WindowArea* areas, int count);
