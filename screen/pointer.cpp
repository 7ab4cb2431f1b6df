#include <SDL.h>

#include "screen.h"

// The input grab follows the cursor: held while it is hidden.
void capturePointer() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_GrabInput(SDL_GRAB_ON);
}

void releasePointer() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}

void ungrabPointer() { SDL_WM_GrabInput(SDL_GRAB_OFF); }

void placePointer(int x, int y) { SDL_WarpMouse(Uint16(x), Uint16(y)); }
