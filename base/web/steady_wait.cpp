// The pace in a browser. The page's main thread must never block: a wait
// hands it back to the browser until the deadline (emscripten_sleep, with
// the program's stack kept aside), so that the page draws and takes its
// events meanwhile. clock_nanosleep would take the deadline for a length
// and keep the thread busy all that time.
#include "../steady_wait.h"

#include <emscripten.h>

#include <cmath>

namespace {

SteadyTime fromMilliseconds(double milliseconds) {
  return std::chrono::duration_cast<SteadyTime>(
      std::chrono::duration<double, std::milli>(milliseconds));
}

}  // namespace

// The page's own clock, in milliseconds since it opened, with a fraction.
SteadyTime steadyNow() { return fromMilliseconds(emscripten_get_now()); }

// The browser's timers count whole milliseconds and never fire early: the
// wait is rounded up, and the schedule, counted from its start, takes the
// rounding back at the next turn.
void sleepUntilSteady(SteadyTime deadline) {
  double left = std::chrono::duration<double, std::milli>(deadline - steadyNow()).count();
  if (left <= 0) return;
  emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
}
