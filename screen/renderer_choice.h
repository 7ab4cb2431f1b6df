// How SDL 2, under the 1.2 layer, is to show the display.
//
// SDL 2 would show it through OpenGL. With a graphics driver that is the
// cheap way, scaling included; without one (a virtual X server among them)
// OpenGL is a software rasterizer costing more than a core, and SDL's own
// software renderer shows the same pixels for far less. So the choice
// follows what OpenGL really is here, asked of a small probe.
#pragma once
#include <string>

enum class RendererChoice {
  FromEnvironment,  // the environment already says which renderer
  Software,         // SDL's software renderer, scaling to the nearest pixel
  OpenGL,           // SDL's default: OpenGL on a real graphics driver
};

// Whether an OpenGL renderer string names a software rasterizer.
bool isSoftwareRasterizer(const std::string& glRenderer);

// The choice, from whether the environment has chosen a renderer and from
// the probe's OpenGL renderer string (empty when no OpenGL could be had).
RendererChoice chooseRenderer(bool chosenAlready, const std::string& glRenderer);

// The renderer string of an OpenGL context made on the X display in a
// child process, so that whatever the driver loads or spends stays there;
// empty without an X display, OpenGL or an answer within a second.
std::string probeGlRenderer();

// On a 30-bit X screen, the id ("0x...") of a 32-bit visual with a byte a
// channel, asked of a child process as the renderer is; empty elsewhere.
std::string probeByteChannelVisual();

// Decides and sets SDL's variables; to be called before SDL_Init.
void chooseRendererForDisplay();
