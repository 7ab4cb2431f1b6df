/*
 * Compares a game's counters and positions with values worked out again from the two grids, the
 * shots, the balls and the paddle. check runs the grid, ball and paddle checks in that order, then
 * the score and shots, and returns the first problem found. The ball check remembers between calls
 * which balls have moved, so one checker must follow one game and see its passes in turn.
 */
#include "invariants.h"

#include <cmath>
#include <sstream>

#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/grids.h"

namespace {

std::string describe(const std::string& what, double value) {
  std::ostringstream out;
  out << what << " (" << value << ")";
  return out.str();
}

bool within(double x, double low, double high) { return x >= low && x <= high; }

// The centre limits of moveBy for a paddle of that width.
bool withinLimits(double x, int width) {
  // Integer halves: a width of 75 gives 37, so the centre may run from 37 + FIELD_EDGE to
  // FIELD_RIGHT - 37.
  return within(x, width / 2 + FIELD_EDGE, FIELD_RIGHT - width / 2);
}

// Where the autopilot may put a paddle with reversed controls: the target
// is limited before it is mirrored, so it may reach 7 pixels into the left
// wall.
bool withinMirroredLimits(double x, int width) {
  // The same span as withinLimits, shifted left by FIELD_EDGE at both ends.
  return within(x, width / 2, FIELD_RIGHT - FIELD_EDGE - width / 2);
}

}  // namespace

// The empty parentheses set every launched flag to false.
InvariantChecker::InvariantChecker(bool demoGame) : demo(demoGame), launched() {}

std::string InvariantChecker::check(const Game& game, bool skippedLevel) {
  std::string problem = checkGrids(game, skippedLevel);
  if (problem.empty()) problem = checkBalls(game);
  if (problem.empty()) problem = checkPaddle(game);
  if (!problem.empty()) return problem;
  if (game.getScore() % 100 != 0)
    return describe("score is not a multiple of 100", game.getScore());
  if (game.getShownScore() > game.getScore()) {
    return describe("shownScore is above score", game.getShownScore());
  }
  int flying = 0;
  for (int i = 0; i < SHOT_COUNT; ++i) flying += game.getShot(i).getState() == ShotState::Flying;
  if (flying != game.getShotsInFlight()) {
    return describe("shotsInFlight differs from the flying shots, " + std::to_string(flying),
                    game.getShotsInFlight());
  }
  return "";
}

std::string InvariantChecker::checkGrids(const Game& game, bool skippedLevel) const {
  int breakable = 0;
  for (int cell = 0; cell < GRID_CELLS; ++cell) {
    // Tested before getType below dereferences the cell.
    if (brickGrid[cell] == nullptr) return describe("brickGrid cell is empty", cell);
    if (capsuleGrid[cell] == nullptr) return describe("capsuleGrid cell is empty", cell);
    int type = brickGrid[cell]->getType();
    // A range test on the enumerators: it relies on the breakable types lying together from Soft1
    // to Precious3.
    breakable += type >= Soft1 && type <= Precious3;
  }
  int left = game.getBricksLeft();
  // With 12 bricks standing, 0 left passes if the level was skipped, but 5 left fails even then.
  if (left != breakable && !(skippedLevel && left <= 0)) {
    return describe("bricksLeft differs from the breakable bricks, " + std::to_string(breakable),
                    left);
  }
  return "";
}

std::string InvariantChecker::checkBalls(const Game& game) {
  int inPlay = 0;
  for (int i = 0; i < BALL_COUNT; ++i) {
    const Ball& ball = game.getBall(i);
    BallState state = ball.getState();
    // Set before the length test, so a ball is held to a unit direction from the first pass it is
    // seen moving, and stays so when it later rests or is lost.
    if (state == BallState::Moving) launched[i] = true;
    inPlay +=
        state == BallState::Respawn || state == BallState::Resting || state == BallState::Moving;
    double length = std::hypot(ball.getDx(), ball.getDy());
    if (launched[i] && std::fabs(length - 1.0) > 1e-9) {
      return describe("direction of ball " + std::to_string(i) + " is not a unit vector", length);
    }
  }
  int count = game.getBallsInPlay();
  // Needed besides the comparison below, which would accept 0 against 0.
  if (count < 1 || count > BALL_COUNT) return describe("ballsInPlay outside 1 to 5", count);
  if (count != inPlay) {
    return describe("ballsInPlay differs from the balls in play, " + std::to_string(inPlay), count);
  }
  return "";
}

std::string InvariantChecker::checkPaddle(const Game& game) const {
  const Paddle& paddle = game.getPaddle();
  int width = paddle.getWidth();
  if (width != PADDLE_SMALL && width != PADDLE_NORMAL && width != PADDLE_LARGE) {
    return describe("paddle width is not 50, 75 or 100", width);
  }
  double x = paddle.getX();
  if (withinLimits(x, width)) return "";
  // A paddle that grew keeps its centre until its next move: it lies within
  // the limits of a narrower paddle, or, in the demonstration, of a narrower
  // mirrored one.
  bool grew = width > PADDLE_SMALL && withinLimits(x, PADDLE_SMALL);
  // Example: a paddle grown from 50 to 100 may still have its centre at 25, the mirrored left
  // limit of the narrow one, though 50 is its own.
  bool mirrored = demo && (withinMirroredLimits(x, width) ||
                           (width > PADDLE_SMALL && withinMirroredLimits(x, PADDLE_SMALL)));
  if (grew || mirrored) return "";
  return describe("paddle centre outside its limits for width " + std::to_string(width), x);
}
