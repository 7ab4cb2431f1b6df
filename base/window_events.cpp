/*
 * Sorts SDL events into the few kinds the loops act on. nextInput takes one event from the queue
 * and translate gives it a kind, filling in only the data that belongs to that kind.
 */
#include "window_events.h"

#include "event_queue.h"
#include "key_places.h"

bool repaintAsked(const SDL_Event& event) {
  // The state is a set of bits, so a mask picks out the two that count: a return of the mouse
  // focus alone asks for no repaint.
  bool back = event.type == SDL_ACTIVEEVENT && event.active.gain == 1 &&
              (event.active.state & (SDL_APPACTIVE | SDL_APPINPUTFOCUS)) != 0;
  return event.type == SDL_VIDEOEXPOSE || back;
}

bool focusLost(const SDL_Event& event) {
  return event.type == SDL_ACTIVEEVENT && event.active.gain == 0 &&
         (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0;
}

Input translate(const SDL_Event& event) {
  Input input;
  switch (event.type) {
    case SDL_QUIT: input.kind = InputKind::Quit; break;
    case SDL_KEYDOWN:
      input.kind = InputKind::Key;
      input.key = keyMeant(event.key.keysym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      input.kind = InputKind::Press;
      input.press = event.button;
      break;
    case SDL_MOUSEMOTION:
      input.kind = InputKind::Motion;
      input.motion = event.motion;
      break;
    default:
      // The two tests need opposite values of gain, so no event passes both.
      if (focusLost(event)) input.kind = InputKind::FocusLost;
      else if (repaintAsked(event)) input.kind = InputKind::Repaint;
      break;
  }
  return input;
}

bool nextInput(Input& input) {
  SDL_Event event;
  // With nothing waiting, the caller's input keeps its old value.
  if (!takeEvent(event)) return false;
  input = translate(event);
  return true;
}
