/*
 * Builds the reliability tests' games and menus, drives them with queued events and measures the
 * memory a piece of work takes. A game gets its pictures first, then the watch's pacer, and only
 * then starts. Scripted play queues a pass's events before running that pass between the watch's
 * begin and end calls. What starting a game, building a menu or running it prints is captured and
 * dropped.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "invariants.h"

namespace reliability {

namespace {

testsupport::GameOnDisplay::Prepare withAllPictures(
    const testsupport::GameOnDisplay::Prepare& prepare) {
  // `prepare` is captured by value, so the returned function does not depend on the caller's
  // argument. It runs after the copy and can therefore damage or remove pictures.
  return [prepare](testsupport::TempWorkDir& dir) {
    dir.copyAllPictures();
    if (prepare) prepare(dir);
  };
}

}  // namespace

WatchedGame::WatchedGame(int lives, double factor, const Prepare& prepare)
    : GameOnDisplay(lives, factor, withAllPictures(prepare)) {
  usePacer(watch.pacer());
  start();
}

void WatchedGame::rebuild(int lives, double factor) {
  GameOnDisplay::rebuild(lives, factor);
  start();
}

void WatchedGame::start() {
  testing::internal::CaptureStdout();
  game().start();
  testing::internal::GetCapturedStdout();
}

Outcome WatchedGame::pass(bool demo) {
  watch.beginPass();
  Outcome result = game().playPass(demo);
  watch.endPass();
  return result;
}

void playScripted(WatchedGame& field, const ScriptedPlay& script, bool checked) {
  InvariantChecker checker(false);
  for (int pass = 0; pass < script.passes; ++pass) {
    // With sweepPasses 20, passes 0 to 19 move right, 20 to 39 left, and 40 starts over; zero
    // would divide by zero.
    const bool right = pass % (2 * script.sweepPasses) < script.sweepPasses;
    queue(motionEvent(400, 300, right ? script.sweepStep : -script.sweepStep));
    if (pass % script.pressEvery == 0) queue(buttonEvent(400, 300));
    if (pass == script.pauseAt) {
      queue(keyEvent(SDLK_p));
      queue(keyEvent(SDLK_p));
    }
    if (pass == script.skipAt) queue(keyEvent(SDLK_n));
    queue(keyEvent(SDLK_SPACE));
    ASSERT_EQ(field.pass(), Outcome::GoOn) << "pass " << pass;
    if (checked) {
      ASSERT_EQ(checker.check(field.game(), pass == script.skipAt), "") << "pass " << pass;
    }
  }
  ASSERT_EQ(field.game().getLevel(), 1);
}

Pacer menuGuard(int& turns, int limit) {
  turns = 0;
  return Pacer([] { return Uint32(0); },
               [&turns, limit](Uint32) {
                 // Equality, not >=, reports the failure and queues the quit once, even if the
                 // loop turns further. `turns` is held by reference and must outlive the pacer.
                 if (++turns == limit) {
                   ADD_FAILURE() << "a menu loop was still turning after " << limit << " turns";
                   queue(quitEvent());
                 }
               });
}

GuardedMenu::GuardedMenu() {
  dir.copyAllPictures();
  testing::internal::CaptureStdout();
  menu = std::make_unique<Menu>();
  testing::internal::GetCapturedStdout();
  menu->setPacer(menuGuard(turns));
}

void GuardedMenu::run() {
  testing::internal::CaptureStdout();
  menu->runMainMenu(display.screen());
  testing::internal::GetCapturedStdout();
}

SDL_Event pressOn(const SubMenu& button) {
  return buttonEvent(button.getX() + button.getWidth() / 2, button.getY() + button.getHeight() / 2);
}

namespace {

// A field of /proc/self/status, in kilobytes.
long statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == field) {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

}  // namespace

long peakRiseKb(const std::function<void()>& work) {
  // Writing 5 there starts the peak again from the present resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
  // The temporary stream above is already closed here, so the reset has been written before the
  // starting size is read.
  long before = statusKb("VmRSS:");
  work();
  return statusKb("VmHWM:") - before;
}

}  // namespace reliability
