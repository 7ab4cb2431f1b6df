// A seeded pseudo-random player: before each pass it queues what a person
// at the mouse and keyboard might do in one frame. Games differ in their
// settings and in the player's habits, so that together they reach every
// level, lose and win.
#pragma once
#include <cstdint>
#include <random>

#include "game/game.h"

struct GameSettings {
  bool demo;
  int lives;
  double speedFactor;
};

struct PassPlan {
  bool skipsLevel;  // N was queued
  bool pauses;      // P was queued twice
  bool leaves;      // Escape was queued
  bool closes;      // the window's close request was queued
  int giftKind;     // a capsule effect applied before the pass, or -1
};

class SoakPlayer {
 public:
  explicit SoakPlayer(std::uint64_t seed);

  // Chooses the settings and habits of the next game.
  GameSettings newGame();

  // Queues this pass's events; may also apply a capsule effect at once, as
  // if one had been caught (capsules fall only in the first two levels).
  PassPlan queuePass(Game& game);

 private:
  unsigned below(unsigned n) { return unsigned(random() % n); }
  bool chance(unsigned oneIn) { return below(oneIn) == 0; }
  int steer(const Game& game);

  std::mt19937_64 random;
  // Habits of the current game, in one chance out of so many per pass.
  bool tracks;          // follows the lowest falling ball, or moves at random
  int maxStep;          // largest motion per pass when tracking
  unsigned skipEvery;   // N
  unsigned leaveEvery;  // Escape or the close request
};
