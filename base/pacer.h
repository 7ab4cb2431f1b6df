// Holds a loop to a fixed number of turns per second.
//
// Turn k of a schedule is due at its start plus k / PASSES_PER_SECOND
// seconds, computed from the start each time so that rounding never drifts,
// and waited for as a deadline rather than as a length of sleep, so that
// the time a wake-up runs over is not added to the next turn.
//
// A turn that ends after its successor was due is late. Up to
// MAX_LATE_TURNS turns in a row may be late: they start at once, and
// behind() tells the loop so, which may then leave out work that does not
// count (the push of a frame) to catch up. Past that bound, or once the
// loop is that many periods behind, the schedule restarts from the late
// turn: a long stall is never made up with a burst of turns.
//
// A still screen, one that nothing but the player changes, may end its
// turns with endStillTurn(): where the platform can (a browser, whose every
// wake-up costs), the next turn then waits for the player's input as well,
// and starts a new schedule when it came after a wait.
#pragma once
#include <SDL.h>

#include <chrono>
#include <functional>

class Pacer {
 public:
  using Duration = std::chrono::nanoseconds;
  using Now = std::function<Duration()>;
  using SleepUntil = std::function<void(Duration)>;
  // A clock in whole milliseconds, as tests and tools keep it by hand: the
  // sleep is given the milliseconds to the deadline, rounded up.
  using NowMs = std::function<Uint32()>;
  using SleepMs = std::function<void(Uint32)>;
  // Returns once input is queued or after the length given; true when it
  // waited (waitForInput).
  using AwaitInput = std::function<bool(Duration)>;

  static constexpr int MAX_LATE_TURNS = 3;
  // A still screen looks again now and then even without input: should an
  // event reach the queue unannounced, it waits no longer than this.
  static constexpr Duration STILL_TURN_LONGEST = std::chrono::seconds(1);

  Pacer();  // the steady clock, and a sleep to an absolute deadline on it
  Pacer(Now clock, SleepUntil sleep);  // its still turns wait for no input
  Pacer(Now clock, SleepUntil sleep, AwaitInput awaitInput);
  Pacer(const NowMs& nowMs, const SleepMs& sleepMs);
  static Pacer unpaced();  // a clock that never moves: never waits, never late

  // Starts a new schedule: the next turn is due one period from now.
  void restart();
  // Called at the end of each turn: waits until the next turn is due.
  void endTurn();
  // endTurn(), at the end of a turn of a still screen.
  void endStillTurn();
  // Whether the turn now starting began behind its schedule.
  bool behind() const { return lateTurns > 0; }

 private:
  Now now;
  SleepUntil sleepUntil;
  AwaitInput awaitInput;
  Duration start;
  long long turn;
  int lateTurns;
};
