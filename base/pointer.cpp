/*
 * Switches pointer capture through SDL's global state, which does not count nested calls.
 */
#include "pointer.h"

#include <SDL.h>

void capturePointer() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_GrabInput(SDL_GRAB_ON);
}

void releasePointer() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}
