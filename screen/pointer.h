// The mouse pointer: taken for play, given back wherever the cursor shows,
// and put on points of the picture.
//
// In full screen the 1.2 layer keeps the pointer grabbed whatever the
// program asks (the classic SDL 1.2 grabbed it in full screen always), and
// keeps that grab when full screen gives way to a window: the pointer
// could not leave the menus for another program. And it moves the pointer
// in the window's pixels, not the picture's, which full screen scales and
// centres. Where the layer's SDL 2 is reached, the grab and the moves go to
// its window as well.
#pragma once
#include "screen.h"  // the pointer at the door: take it, give it back, hold it, put it

// Whether the window holds the pointer: SDL 2's own state where it is
// reached, else SDL 1.2's.
bool pointerHeld();

// After a change of the video mode: the pointer held or free as it was
// before, whatever the layer made of it.
void keepPointerAcrossSwitch();

struct WindowPoint {
  int x = 0;
  int y = 0;
};

// The window pixel that shows the picture's point (x, y) when the picture
// is scaled and centred in a window of the given size: the one whose
// mouse events the layer maps back to that very point.
WindowPoint windowPointOf(int windowWidth, int windowHeight, int x, int y);
