#include <SDL.h>

#include "screen.h"

// The input grab follows the cursor: held while it is hidden.
void takePointer() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_GrabInput(SDL_GRAB_ON);
}

void givePointerBack() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}

void holdPointer(bool hold) { SDL_WM_GrabInput(hold ? SDL_GRAB_ON : SDL_GRAB_OFF); }

void putPointerAt(int x, int y) { SDL_WarpMouse(Uint16(x), Uint16(y)); }
