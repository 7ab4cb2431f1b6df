// The door's owner of what the screen holds, and its parts that only the
// screen's own loops (turn.h) and the tests reach.
//
// A push sends only what differs from a copy kept of what the screen
// shows, so that the screen then shows exactly what pushing all of the
// rectangles would have shown: the menus push the whole display after a
// change, the waiting screens every turn, play its 116 rectangles every
// pass. Where the caller says where it drew, only that is compared.
// Where the 1.2 layer draws with SDL 2's software renderer on X11, what
// changed is scaled into the layer's own window by the game and only those
// rectangles are sent (window_show.h); elsewhere the layer is pushed.
// Either way the game draws, switches modes and reads its events through
// SDL 1.2 alone.
#pragma once
#include <SDL.h>

#include <vector>

#include "screen.h"

// As presentRects, from a caller that drew on the screen, since its last
// push, only within the `drawn` rectangles: the copy is compared only where
// those, and what earlier pushes left unsent, meet the rectangles.
void presentRectsDrawnIn(SDL_Surface* screen, int count, SDL_Rect* rects,
                         const std::vector<SDL_Rect>& drawn);

// After the window lost what it showed (uncovered, restored): the next push,
// a rectangle push too, sends the whole screen.
void repaintWhole();

// Another screen draws on the display surface from now on: the next frame
// of play is drawn whole.
void forgetDrawnFrame();

// True when the pushes so far leave on the screen, within the area, what
// the display surface holds there; false while no copy is kept.
bool presentedAsDrawn(const SDL_Surface* screen, const SDL_Rect& area);
