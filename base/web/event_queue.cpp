// The events in a browser. The page's SDL keeps every event the page gets
// in a queue of no fixed size, so nothing needs keeping here; but it tells
// of the focus in SDL 2's window events, which are given to the program as
// SDL 1.2's focus events that the loops already read.
#include "../event_queue.h"

// The page's SDL copies a pushed event with this size (sdl_library.js).
static_assert(sizeof(SDL_Event) == 48, "sdl_library.js copies pushed events of 48 bytes");

namespace {

void asFocusEvent(SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  Uint8 what = event.window.event;
  bool lost = what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_HIDDEN;
  bool back = what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_SHOWN;
  if (!lost && !back) return;
  event = SDL_Event{};
  event.type = SDL_ACTIVEEVENT;
  event.active.gain = back ? 1 : 0;
  event.active.state = SDL_APPINPUTFOCUS | (what == SDL_WINDOWEVENT_HIDDEN ? SDL_APPACTIVE : 0);
}

}  // namespace

int keepEvent(const SDL_Event* /*event*/) { return 1; }

void keepEventsInOrder() {}

bool takeEvent(SDL_Event& event) {
  // The page's SDL leaves the event as it was for a touch it has no place
  // for: a cleared one then reads as nothing.
  event = SDL_Event{};
  if (SDL_PollEvent(&event) == 0) return false;
  asFocusEvent(event);
  return true;
}
