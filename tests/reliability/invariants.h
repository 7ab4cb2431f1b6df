// What must hold after every pass of a game, read through the game's
// getters and the two grids. Used by the soak, the flood tests and the
// fuzzer.
#pragma once
#include <string>

#include "game/game.h"

class InvariantChecker {
 public:
  // In the demonstration the autopilot may put the paddle where the mouse
  // cannot (a mirrored target with reversed controls).
  explicit InvariantChecker(bool demo);

  // The first violation found, in words, or an empty string. Once N has
  // been handled, bricksLeft is 0 (or below, when a ball broke a brick
  // before the level test) with bricks still standing, until the next pass
  // sets up the next level or wins the game: say so with skippedLevel.
  std::string check(const Game& game, bool skippedLevel = false);

 private:
  std::string checkGrids(const Game& game, bool skippedLevel) const;
  std::string checkBalls(const Game& game);
  std::string checkPaddle(const Game& game) const;

  bool demo;
  bool launched[BALL_COUNT];
};
