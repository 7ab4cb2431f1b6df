#include "fixture.h"

#include <gtest/gtest.h>

namespace reliability {

GameOnDisplay::GameOnDisplay(int lives, double factor) {
  dir.copyAllPictures();
  rebuild(lives, factor);
}

void GameOnDisplay::rebuild(int lives, double factor) {
  current.reset();
  testing::internal::CaptureStdout();
  current = std::make_unique<Game>(display.screen(), lives, factor);
  current->setPacer(watch.pacer());
  current->start();
  output = testing::internal::GetCapturedStdout();
}

int GameOnDisplay::pass(int demo) {
  watch.beginPass();
  int result = current->playPass(demo);
  watch.endPass();
  return result;
}

SDL_Event motionEvent(int xrel) {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 400;
  event.motion.y = 300;
  event.motion.xrel = Sint16(xrel);
  return event;
}

SDL_Event buttonEvent(Uint8 button) {
  SDL_Event event = {};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.x = 400;
  event.button.y = 300;
  return event;
}

SDL_Event keyEvent(SDLKey key) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event quitEvent() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  return event;
}

bool queue(SDL_Event event) { return SDL_PushEvent(&event) == 0; }

int queuedEventCount() {
  SDL_Event events[256];
  return SDL_PeepEvents(events, 256, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

}  // namespace reliability
