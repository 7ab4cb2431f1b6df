// The reliability tests' game, its waiting screens answered by a
// ScreenWatch; the play they script and what they measure.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/game.h"
#include "game_on_display.h"
#include "menu/menu.h"
#include "menu/sub_menu.h"
#include "screen_watch.h"
#include "support.h"

namespace reliability {

// A game with the committed pictures (changed by `prepare`), started, its
// waiting screens answered by the watch.
class WatchedGame : public testsupport::GameOnDisplay {
 public:
  explicit WatchedGame(int lives = 3, double factor = FACTOR_NORMAL,
                       const Prepare& prepare = nullptr);
  // The game goes before the watch its pacer refers to.
  ~WatchedGame() { finish(); }
  WatchedGame(const WatchedGame&) = delete;
  WatchedGame& operator=(const WatchedGame&) = delete;
  // A new game started in place of the current one, as the menu would.
  void rebuild(int lives = 3, double factor = FACTOR_NORMAL);
  // One pass, bracketed for the watch.
  Outcome pass(bool demo = false);
  Game& game() { return **this; }

  ScreenWatch watch;

 private:
  void start();
};

// A game on the dummy display needs the same events a player makes.
using testsupport::buttonEvent;
using testsupport::keyEvent;
using testsupport::motionEvent;
using testsupport::queue;
using testsupport::queuedEventCount;
using testsupport::quitEvent;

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
void playScripted(WatchedGame& field, const ScriptedPlay& script, bool checked);

// A pacer for the menu loops, which wait for nothing the tests do not
// queue: past the limit of turns the test fails and the window is closed,
// so that the loops end.
Pacer menuGuard(int& turns, int limit = 2000);

// The menu with the committed pictures on the dummy display, its loops
// paced by menuGuard; what it prints is dropped.
class GuardedMenu : public testing::Test {
 protected:
  GuardedMenu();
  // Runs the main menu until it returns.
  void run();
  testsupport::TempWorkDir dir;
  testsupport::Display display;
  std::unique_ptr<Menu> menu;
  int turns = 0;
};

// The middle of a menu button, where a press lies on it.
SDL_Event pressOn(const SubMenu& button);

// How far the process's peak resident memory rises above its resident
// memory at the start while `work` runs, in kilobytes.
long peakRiseKb(const std::function<void()>& work);

}  // namespace reliability
