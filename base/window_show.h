// Showing the display surface through the layer's own window: its changed
// rectangles scaled into the window's framebuffer and sent alone.
#pragma once
#include <SDL.h>

// Shows the rectangles of the display surface (all of it when `whole`) in
// the layer's window, or returns false where the layer is to show them:
// then the next frame this shows is whole.
bool showThroughWindow(const SDL_Surface* screen, const SDL_Rect* rects, int count, bool whole);

// After a switch of the video mode: the window, its framebuffer and the way
// to show are found again, and the next frame shown is whole.
void forgetLayerWindow();
