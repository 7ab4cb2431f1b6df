#include "pacer.h"

#include <memory>

#include "constants.h"
#include "steady_wait.h"

namespace {

using Duration = Pacer::Duration;

constexpr Duration PERIOD =
    std::chrono::duration_cast<Duration>(std::chrono::seconds(1)) / PASSES_PER_SECOND;

Duration dueAt(Duration start, long long turn) {
  // From the start each time: PERIOD is rounded down to whole nanoseconds.
  return start +
         std::chrono::duration_cast<Duration>(std::chrono::seconds(turn)) / PASSES_PER_SECOND;
}

}  // namespace

Pacer::Pacer() : Pacer(steadyNow, sleepUntilSteady, waitForInput) {}

Pacer::Pacer(Now clock, SleepUntil sleep)
    : Pacer(std::move(clock), std::move(sleep), [](Duration) { return false; }) {}

Pacer::Pacer(Now clock, SleepUntil sleep, AwaitInput await)
    : now(std::move(clock)),
      sleepUntil(std::move(sleep)),
      awaitInput(std::move(await)),
      start(0),
      turn(0),
      lateTurns(0) {
  restart();
}

// The clock is read once a turn, as before the sleep was to a deadline.
Pacer::Pacer(const NowMs& nowMs, const SleepMs& sleepMs)
    : awaitInput([](Duration) { return false; }), start(0), turn(0), lateTurns(0) {
  auto lastReading = std::make_shared<Duration>(0);
  now = [nowMs, lastReading] {
    *lastReading = std::chrono::milliseconds(nowMs());
    return *lastReading;
  };
  sleepUntil = [sleepMs, lastReading](Duration deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - *lastReading);
    sleepMs(Uint32(left.count()));
  };
  restart();
}

Pacer Pacer::unpaced() {
  return {[] { return Duration(0); }, [](Duration) {}};
}

void Pacer::restart() {
  start = now();
  turn = 0;
  lateTurns = 0;
}

void Pacer::endTurn() {
  ++turn;
  Duration due = dueAt(start, turn);
  Duration current = now();
  if (current <= due) {
    lateTurns = 0;
    sleepUntil(due);
  } else if (lateTurns < MAX_LATE_TURNS && current - due < PERIOD * MAX_LATE_TURNS) {
    ++lateTurns;
  } else {
    restart();
  }
}

void Pacer::endStillTurn() {
  endTurn();
  // The turn the player's input wakes is the first of a new schedule: the
  // time spent waiting was not the loop's to make up.
  if (awaitInput(STILL_TURN_LONGEST)) restart();
}
