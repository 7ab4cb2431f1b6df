// Holds a loop to a fixed number of turns per second.
//
// Turn k of a schedule is due at its start plus k * 1000 / PASSES_PER_SECOND
// milliseconds, computed from the start each time so that rounding never
// drifts. A turn that finds itself late starts at once and the schedule
// restarts from it: a late turn is never made up with a burst of turns.
#pragma once
#include <SDL.h>

#include <functional>

class Pacer {
 public:
  using Now = std::function<Uint32()>;
  using Sleep = std::function<void(Uint32)>;

  Pacer();                      // SDL_GetTicks and SDL_Delay
  Pacer(Now now, Sleep sleep);  // a clock of the caller's, for tests and tools
  static Pacer unpaced();       // never waits

  // Starts a new schedule: the next turn is due one period from now.
  void restart();
  // Called at the end of each turn: waits until the next turn is due.
  void endTurn();

 private:
  Now now;
  Sleep sleep;
  bool paced;
  Uint32 start;
  Uint32 turn;
};
