#include "fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "invariants.h"

namespace reliability {

GameOnDisplay::GameOnDisplay(int lives, double factor, const Prepare& prepare) {
  dir.copyAllPictures();
  if (prepare) prepare(dir);
  rebuild(lives, factor);
}

void GameOnDisplay::rebuild(int lives, double factor) {
  current.reset();
  testing::internal::CaptureStdout();
  current = std::make_unique<Game>(display.screen(), lives, factor);
  output = testing::internal::GetCapturedStdout();
  current->setPacer(watch.pacer());
  testing::internal::CaptureStdout();
  current->start();
  testing::internal::GetCapturedStdout();
}

Outcome GameOnDisplay::pass(bool demo) {
  watch.beginPass();
  Outcome result = current->playPass(demo);
  watch.endPass();
  return result;
}

void playScripted(GameOnDisplay& field, const ScriptedPlay& script, bool checked) {
  InvariantChecker checker(false);
  for (int pass = 0; pass < script.passes; ++pass) {
    const bool right = pass % (2 * script.sweepPasses) < script.sweepPasses;
    queue(motionEvent(right ? script.sweepStep : -script.sweepStep));
    if (pass % script.pressEvery == 0) queue(buttonEvent());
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

Pacer menuGuard(int& turns, int limit) {
  turns = 0;
  return Pacer([] { return Uint32(0); },
               [&turns, limit](Uint32) {
                 if (++turns == limit) {
                   ADD_FAILURE() << "a menu loop was still turning after " << limit << " turns";
                   queue(quitEvent());
                 }
               });
}

SDL_Event pressOn(const SubMenu& button) {
  SDL_Event event = buttonEvent();
  event.button.x = Uint16(button.getX() + button.getWidth() / 2);
  event.button.y = Uint16(button.getY() + button.getHeight() / 2);
  return event;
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
  long before = statusKb("VmRSS:");
  work();
  return statusKb("VmHWM:") - before;
}

}  // namespace reliability
