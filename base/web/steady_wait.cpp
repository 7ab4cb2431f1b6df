// The pace in a browser. The page's main thread must never block: a wait
// hands it back to the browser until the deadline (emscripten_sleep, with
// the program's stack kept aside), so that the page draws and takes its
// events meanwhile. clock_nanosleep would take the deadline for a length
// and keep the thread busy all that time.
// Waking 60 times a second costs the browser about 1 % of a core, for a
// screen that only the player changes: a still screen sleeps until the
// page's next input event instead.
#include "../steady_wait.h"

#include <emscripten.h>

#include <cmath>

namespace {

// clang-format off
// The page's SDL hands every event it queued to flushEventsToHandler: the
// wait ends there, once the browser has given the event to every listener
// of the page (a timer of no delay), as a turn's timer would.
EM_ASYNC_JS(int, waitForPageInput, (double longest), {
  if (SDL.events.length > 0) return 0;
  if (!Module['inputAwaited']) {
    Module['inputAwaited'] = true;
    var flush = SDL.flushEventsToHandler;
    SDL.flushEventsToHandler = function() {
      flush.apply(SDL, arguments);
      var wake = Module['wakeOnInput'];
      if (wake && SDL.events.length > 0) wake();
    };
  }
  await new Promise(function(resolve) {
    var timer = setTimeout(function() {
      Module['wakeOnInput'] = null;
      resolve();
    }, longest);
    Module['wakeOnInput'] = function() {
      Module['wakeOnInput'] = null;
      clearTimeout(timer);
      setTimeout(resolve, 0);
    };
  });
  return 1;
});
// clang-format on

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

bool waitForInput(SteadyTime longest) {
  return waitForPageInput(std::chrono::duration<double, std::milli>(longest).count()) != 0;
}
