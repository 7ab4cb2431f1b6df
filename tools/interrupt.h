// Ctrl-C for the tools that play the game (the soak player, the trace tool,
// the benchmark). SDL turns SIGINT into a close request, which the game
// would take as the player's and play on after; instead the signal only
// raises a flag, which a tool reads between passes to stop after a whole
// one and say how far it got.
#pragma once
#include <csignal>

namespace toolsupport {

// The exit status of a tool stopped by Ctrl-C, as a shell reports a SIGINT.
constexpr int EXIT_INTERRUPTED = 130;

inline volatile std::sig_atomic_t interruptRequested = 0;

inline void onInterrupt(int /*signal*/) { interruptRequested = 1; }

// Called after SDL_Init, which installs SDL's own handler.
inline void catchInterrupt() { std::signal(SIGINT, onInterrupt); }

inline bool interrupted() { return interruptRequested != 0; }

}  // namespace toolsupport
