// A game on the dummy display in a working directory of its own, with the
// committed pictures, its waiting screens answered by a ScreenWatch and its
// messages captured; and the events the tests queue.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "../unit/support.h"
#include "game/game.h"
#include "screen_watch.h"

namespace reliability {

class GameOnDisplay {
 public:
  explicit GameOnDisplay(int lives = 3, double factor = FACTOR_NORMAL);
  // Builds a new game in place of the current one, as the menu would.
  void rebuild(int lives = 3, double factor = FACTOR_NORMAL);
  // One pass, bracketed for the watch.
  int pass(int demo = 0);
  Game& game() { return *current; }

  testsupport::TempWorkDir dir;
  testsupport::Display display;
  ScreenWatch watch;
  std::string output;  // what building the game printed

 private:
  std::unique_ptr<Game> current;
};

SDL_Event motionEvent(int xrel);
SDL_Event buttonEvent(Uint8 button = SDL_BUTTON_LEFT);
SDL_Event keyEvent(SDLKey key);
SDL_Event quitEvent();
// SDL_PushEvent's answer: false when the queue is full.
bool queue(SDL_Event event);
int queuedEventCount();

}  // namespace reliability
