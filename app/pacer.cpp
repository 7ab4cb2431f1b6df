/*
 * Paces a loop by sleeping until each turn's due time.
 */
#include "pacer.h"

#include "constants.h"

Pacer::Pacer() : Pacer(SDL_GetTicks, SDL_Delay) {}

Pacer::Pacer(Now nowFn, Sleep sleepFn)
    : now(std::move(nowFn)), sleep(std::move(sleepFn)), paced(true), start(0), turn(0) {
  restart();
}

Pacer Pacer::unpaced() {
  Pacer pacer([] { return Uint32(0); }, [](Uint32) {});
  pacer.paced = false;
  return pacer;
}

void Pacer::restart() {
  start = now();
  turn = 0;
}

void Pacer::endTurn() {
  if (!paced) return;
  ++turn;
  // At 60 passes a second, turns 1, 2 and 3 are due 16, 33 and 50 ms after the start; the 64-bit
  // product cannot overflow.
  Uint32 due = start + Uint32(Uint64(turn) * 1000 / PASSES_PER_SECOND);
  Uint32 current = now();
  // Unsigned difference: correct across the 49-day wrap of the tick count.
  Sint32 ahead = Sint32(due - current);
  if (ahead > 0) {
    sleep(Uint32(ahead));
  } else {
    start = current;
    turn = 0;
  }
}
