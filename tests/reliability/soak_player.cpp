#include "soak_player.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "objects/capsule_table.h"
#include "support.h"

using namespace testsupport;

SoakPlayer::SoakPlayer(std::uint64_t seed)
    : random(seed), tracks(true), maxStep(20), skipEvery(1000), leaveEvery(50000) {}

GameSettings SoakPlayer::newGame() {
  static const int livesChoices[] = {1, 3, 5};
  static const double factorChoices[] = {FACTOR_SLOW, FACTOR_NORMAL, FACTOR_FAST};
  GameSettings settings;
  settings.demo = chance(5);
  settings.lives = livesChoices[below(3)];
  settings.speedFactor = factorChoices[below(3)];
  tracks = !chance(4);
  maxStep = 8 + int(below(40));
  static const unsigned skipChoices[] = {150, 600, 2500};
  skipEvery = skipChoices[below(3)];
  leaveEvery = chance(3) ? 4000 : 100000;
  return settings;
}

// The relative motion that brings the paddle under the lowest ball that
// falls, a little off centre so that the bounces vary.
int SoakPlayer::steer(const Game& game) {
  if (!tracks) return int(below(121)) - 60;
  const Ball* target = &game.getBall(0);
  for (int i = 0; i < BALL_COUNT; ++i) {
    const Ball& ball = game.getBall(i);
    if (ball.getState() == BallState::Moving && ball.getDy() > 0 &&
        (target->getState() != BallState::Moving || target->getDy() <= 0 ||
         ball.getY() > target->getY())) {
      target = &ball;
    }
  }
  double offset = double(int(below(61)) - 30);
  double wanted = target->getX() + offset - game.getPaddle().getX();
  int motion = int(std::clamp(wanted, double(-maxStep), double(maxStep)));
  // The player notices reversed controls and pushes the other way.
  return game.getPaddle().getDirection() == PaddleDirection::Normal ? motion : -motion;
}

PassPlan SoakPlayer::queuePass(Game& game) {
  PassPlan plan = {false, false, false, false, -1};
  if (chance(400)) {
    plan.giftKind = int(below(std::size(CAPSULE_TABLE)));
    game.giveCapsule(CapsuleKind(plan.giftKind));
  }
  int motions = chance(3) ? 0 : 1 + int(below(3));
  for (int i = 0; i < motions; ++i) pushMotion(400, 300, steer(game) / motions);
  if (chance(12)) pushButton(400, 300, Uint8(1 + below(5)));
  if (chance(150)) pushKey(SDLK_a);
  if (chance(skipEvery)) {
    pushKey(SDLK_n);
    plan.skipsLevel = true;
  }
  if (chance(1500)) {
    // The pause takes every event queued behind the first P, up to the
    // second one; a motion in between is lost to it.
    pushKey(SDLK_p);
    if (chance(2)) pushMotion(400, 300, 30);
    pushKey(SDLK_p);
    plan.pauses = true;
  }
  if (chance(leaveEvery)) {
    if (chance(2)) {
      pushKey(SDLK_ESCAPE);
      plan.leaves = true;
    } else {
      pushQuit();
      plan.closes = true;
    }
  }
  // Harmless in play; ends the next-level screen should this pass open it.
  pushKey(SDLK_SPACE);
  return plan;
}
