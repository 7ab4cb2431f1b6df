// The clock the pacer keeps its schedule on, and the wait to a deadline on
// it. Each platform has its own: the desktop's here (steady_wait.cpp), the
// browser's in web/.
#pragma once
#include <chrono>

using SteadyTime = std::chrono::nanoseconds;

// Time on a clock that never jumps, from a fixed start.
SteadyTime steadyNow();

// Returns once steadyNow() has reached the deadline (at once when it has).
void sleepUntilSteady(SteadyTime deadline);

// Returns once the player's next input is queued (at once when some is),
// or after `longest` at most; true when it waited. The desktop's returns
// false at once: there a still screen keeps the pace of play.
bool waitForInput(SteadyTime longest);
