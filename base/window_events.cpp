#include "window_events.h"

#include "display.h"

bool repaintAsked(const SDL_Event& event) {
  bool restored = event.type == SDL_ACTIVEEVENT && event.active.gain == 1 &&
                  (event.active.state & SDL_APPACTIVE) != 0;
  if (event.type != SDL_VIDEOEXPOSE && !restored) return false;
  repaintWhole();
  return true;
}

bool focusLost(const SDL_Event& event) {
  return event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
         (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0;
}
