#include "steady_wait.h"

#include <ctime>

// libstdc++'s steady clock is CLOCK_MONOTONIC, so its readings are
// deadlines for clock_nanosleep on that clock.
SteadyTime steadyNow() {
  return std::chrono::duration_cast<SteadyTime>(
      std::chrono::steady_clock::now().time_since_epoch());
}

void sleepUntilSteady(SteadyTime deadline) {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline);
  timespec when = {time_t(seconds.count()), long((deadline - seconds).count())};
  // Interrupted by a signal: sleep on to the same deadline.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) != 0) {
  }
}

bool waitForInput(SteadyTime /*longest*/) { return false; }
