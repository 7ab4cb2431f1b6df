// A game on the dummy display in a working directory of its own, with the
// committed pictures, its waiting screens answered by a ScreenWatch and its
// messages captured; and the events the tests queue.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "../unit/support.h"
#include "game/game.h"
#include "menu/sub_menu.h"
#include "screen_watch.h"

namespace reliability {

class GameOnDisplay {
 public:
  using Prepare = std::function<void(testsupport::TempWorkDir&)>;
  // `prepare` changes the pictures in place before the game is built.
  explicit GameOnDisplay(int lives = 3, double factor = FACTOR_NORMAL,
                         const Prepare& prepare = nullptr);
  // Builds a new game in place of the current one, as the menu would.
  void rebuild(int lives = 3, double factor = FACTOR_NORMAL);
  // Destroys the current game.
  void finish() { current.reset(); }
  // One pass, bracketed for the watch.
  Outcome pass(bool demo = false);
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

// A stretch of play before every pass of which the paddle is swept to and
// fro, the ball launched now and then and Space queued (for a next-level
// screen), with a pause and an N on the way.
struct ScriptedPlay {
  int passes;
  int sweepStep;    // pixels of mouse motion a pass
  int sweepPasses;  // passes in each direction
  int pressEvery;   // a button press every so many passes
  int pauseAt;      // P twice before this pass
  int skipAt;       // N before this pass
};

// Plays the script; every pass must go on, and with `checked` the game's
// invariants must hold after each. Ends on the next level.
void playScripted(GameOnDisplay& field, const ScriptedPlay& script, bool checked);

// A pacer for the menu loops, which wait for nothing the tests do not
// queue: past the limit of turns the test fails and the window is closed,
// so that the loops end.
Pacer menuGuard(int& turns, int limit = 2000);

// The middle of a menu button, where a press lies on it.
SDL_Event pressOn(const SubMenu& button);

// How far the process's peak resident memory rises above its resident
// memory at the start while `work` runs, in kilobytes.
long peakRiseKb(const std::function<void()>& work);

}  // namespace reliability
