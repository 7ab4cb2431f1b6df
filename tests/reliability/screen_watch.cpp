#include "screen_watch.h"

#include <cstdlib>
#include <iostream>

#include "support.h"

namespace {

// Answers a loop on its first empty turn; a few more turns may follow while
// it takes the keys, anything beyond is a loop that does not end.
constexpr int TURNS_BEFORE_HANG = 50;

}  // namespace

ScreenWatch::ScreenWatch()
    : clock(0), inPass(false), passTurns(0), lastPassTurns(0), answerCount(0) {}

Pacer ScreenWatch::pacer() {
  return Pacer([this] { return clock; }, [this](Uint32 milliseconds) { turnEnded(milliseconds); });
}

void ScreenWatch::beginPass() {
  inPass = true;
  passTurns = 0;
}

void ScreenWatch::endPass() {
  inPass = false;
  lastPassTurns = passTurns;
}

void ScreenWatch::turnEnded(Uint32 milliseconds) {
  clock += milliseconds;
  if (!inPass) return;
  ++passTurns;
  if (passTurns > TURNS_BEFORE_HANG) {
    std::cerr << "A waiting loop went on turning after Space, Escape and P were pressed"
              << std::endl;
    std::abort();
  }
  ++answerCount;
  testsupport::pushKey(SDLK_SPACE);
  testsupport::pushKey(SDLK_ESCAPE);
  testsupport::pushKey(SDLK_p);
}
