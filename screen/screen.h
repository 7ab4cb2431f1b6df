// The screen, behind one door. The game and the menus draw on the display
// surface and come here for everything else the player sees: to open the
// screen, to show what they drew, to switch full screen and to hold or free
// the pointer. What the screen holds (the copy of what it shows, the steps
// of the frame the display surface holds, the layer's window the frame may
// be shown through) has one owner behind this door (display.cpp); the
// other files of this folder are its private parts. A build for another
// platform gives its own form of this door.
#pragma once
#include <SDL.h>

#include "../base/frame_steps.h"

// ---- Opening ----

// Asks the X11 display whether it answers (SDL would wait for ever on one
// that never does), chooses how SDL is to show the display and starts
// SDL's video; false, with the reason said, when the display does not
// answer or the video cannot start.
bool startScreen();

// The 800 x 600 display surface, or null (with the reason said) when no
// display can be opened or the only one would show no window.
SDL_Surface* openScreen();

// ---- Showing ----

// Shows the whole display surface. The caller may have drawn anywhere on
// it: the frame it held is forgotten.
void presentWhole(SDL_Surface* screen);

// Shows the rectangles of the display surface, as SDL_UpdateRects does
// (a rectangle (0, 0, 0, 0) is the whole surface). The caller may have drawn
// anywhere: the frame it held is forgotten.
void presentRects(SDL_Surface* screen, int count, SDL_Rect* rects);

// Draws a frame of play onto the display surface, again only where its
// steps differ from those of the frame the surface holds (all of it when it
// holds none), and shows the rectangles. Behind schedule (`late`) the push
// is left out, and the next frame shown sends everything that changed
// since the last push. The steps are kept, and `steps` is handed the list
// they replace, to be filled anew.
void showFrame(SDL_Surface* screen, FrameSteps& steps, int count, SDL_Rect* rects, bool late);

// The screen may have been drawn on behind the door's back: the next whole
// push sends everything.
void forgetPresented();

// ---- Full screen ----

// Switches between full screen and a window.
void toggleFullScreen(SDL_Surface* screen);

// False only where full screen would show part of the picture: on X11 with
// no window manager running and a screen larger than the picture. Asked
// afresh each time, so that a window manager started later is seen.
bool fullScreenShowsWhole();

// ---- The pointer ----

// Hidden and held by the window: play reads its relative motion, which
// goes on past the screen's edge.
void takePointer();

// Shown and free to leave the window, in full screen too.
void givePointerBack();

// The pointer held by the window or let go, the cursor as it is: a program
// that ends gives the desktop its mouse back.
void holdPointer(bool hold);

// Moves the pointer onto the picture's point (x, y), wherever the picture
// is shown.
void putPointerAt(int x, int y);
