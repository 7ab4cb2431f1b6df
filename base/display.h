// Every push of the display surface to the screen goes through here.
//
// The program redraws whole frames and pushes the whole display where
// little of it has changed: every turn of the menus and of the waiting
// screens, and every pass of play while the shots are off (the 1.2 layer
// over SDL 2 takes each rectangle (0, 0, 0, 0) in a list for the whole
// display, as SDL_UpdateRect does). A whole push costs as much as drawing
// the frame. So a copy is kept of what the screen shows, and a whole push
// sends only the rows that differ from it: the screen then shows exactly
// what a whole push would have shown. Rectangle pushes likewise send only
// what changed within the rectangles.
//
// Where the 1.2 layer draws with SDL 2's software renderer on X11, what
// changed is scaled into the layer's own window by the game and only those
// rectangles are sent (window_show.h); elsewhere the layer is pushed.
// Either way the game draws, switches modes and reads its events through
// SDL 1.2 alone.
#pragma once
#include <SDL.h>

#include <vector>

// As SDL_UpdateRect(screen, 0, 0, 0, 0).
void presentWhole(SDL_Surface* screen);

// As SDL_UpdateRects(screen, count, rects).
void presentRects(SDL_Surface* screen, int count, SDL_Rect* rects);

// As presentRects, from a caller that drew on the screen, since its last
// push, only within the `drawn` rectangles: the copy is compared only where
// those, and what earlier pushes left unsent, meet the rectangles. Every
// other push lets the caller have drawn anywhere.
void presentRectsDrawnIn(SDL_Surface* screen, int count, SDL_Rect* rects,
                         const std::vector<SDL_Rect>& drawn);

// After the screen may have been redrawn behind the copy's back: the next
// whole push sends everything.
void forgetPresented();

// After the window lost what it showed (uncovered, restored): the next push,
// a rectangle push too, sends the whole screen.
void repaintWhole();

// Switches between full screen and a window. Every change of the video
// mode goes through here: the platform may redraw the screen on a switch,
// so the copy is forgotten with it; and the layer may hold the pointer in
// the new mode, so it is held or let go again as before the switch.
void toggleFullScreen(SDL_Surface* screen);

// True when the pushes so far leave on the screen, within the area, what
// the display surface holds there; false while no copy is kept.
bool presentedAsDrawn(const SDL_Surface* screen, const SDL_Rect& area);
