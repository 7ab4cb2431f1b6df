// How a finished frame reaches the screen.
//
// The 1.2 layer shows a frame by scaling the whole picture to the window
// and sending the whole window, at every push, whatever changed: in full
// screen on a large screen that is most of what the game costs. Where the
// layer draws with SDL 2's software renderer into a window framebuffer,
// the game can put its changed bands, scaled, into that framebuffer and
// send just those. Everywhere else the layer shows the frame: a graphics
// card scales for free, Wayland has no window framebuffer in SDL 2.26, and
// the standalone SDL 1.2 has no SDL 2 window at all.
#pragma once
#include <functional>

#include "layer_window.h"

enum class PresentPath {
  Layer,              // SDL_UpdateRect(s): the layer scales and shows
  WindowFramebuffer,  // the game scales its changes into the layer's window
};

// The path, from what the layer offers and whether the window's
// framebuffer can be had in a form the game can draw into. That last is
// asked only where the rest allows the path: asking for the framebuffer of
// a window the layer shows through OpenGL would make one behind its back.
PresentPath choosePresentPath(const LayerWindowOffer& offer,
                              const std::function<bool()>& framebufferUsable);
