#include "../objects/capsule.h"
#include "../objects/capsule_table.h"
#include "../objects/grids.h"
#include "game.h"

namespace {

const int SCORE_COUNT_STEP = 100;  // points the panel's score counts up per pass

}  // namespace

void Game::tickShootingTime() {
  if (!shootingOn) return;
  if (shootingTimer > SHOOTING_PASSES - 1) stopShooting();
  else ++shootingTimer;
}

// The panel counts up towards the score rather than jumping to it.
void Game::countScoreUp() {
  if (shownScore < score) shownScore += SCORE_COUNT_STEP;
}

void Game::stepBalls() {
  for (Ball& ball : balls) ball.update();
}

void Game::ballsFollowPaddle() {
  for (Ball& ball : balls) ball.followPaddle();
}

void Game::launchBalls() {
  for (Ball& ball : balls) ball.launch();
}

void Game::dropCapsules() {
  for (Capsule* capsule : capsuleGrid) capsule->fall();
}

void Game::catchCapsules() {
  // Each catch takes effect before the next capsule is tested.
  for (Capsule* capsule : capsuleGrid) {
    CapsuleKind kind = capsule->catchTest();
    if (kind != NoCapsule) applyCapsule(kind);
  }
}

void Game::applyCapsule(CapsuleKind kind) {
  const CapsuleRow* row = capsuleRow(kind);
  if (row == nullptr) return;
  switch (row->effect) {
    case CapsuleEffect::AddScore: addScore(row->points); break;
    case CapsuleEffect::AddLife: addLife(); break;
    case CapsuleEffect::GrowPaddle: paddle.grow(); break;
    case CapsuleEffect::SlowDown: slowDown(); break;
    case CapsuleEffect::AddBall: addBall(); break;
    case CapsuleEffect::StartShooting: startShooting(); break;
    case CapsuleEffect::ReverseControls: paddle.reverse(); break;
    case CapsuleEffect::ShrinkPaddle: paddle.shrink(); break;
    case CapsuleEffect::SpeedUp: speedUp(); break;
  }
}

void Game::stepShots() {
  for (Shot& shot : shots) shot.update();
}

void Game::fireShot() {
  // The shots are armed and disarmed together: shot 0 tells whether the
  // paddle shoots.
  if (shots[0].getState() == ShotState::Off || shotsInFlight >= SHOT_COUNT) return;
  for (Shot& shot : shots) {
    if (shot.getState() == ShotState::Ready) {
      shot.fire();
      return;
    }
  }
}

void Game::addScore(int points) { score += points; }

void Game::addLife() { ++lives; }

void Game::addBall() {
  if (ballsInPlay >= BALL_COUNT) return;
  for (Ball& ball : balls) {
    if (ball.getState() == BallState::Out) {
      ball.setState(BallState::Respawn);
      ++ballsInPlay;
      return;
    }
  }
}

void Game::startShooting() {
  if (!shootingOn) {
    for (Shot& shot : shots) shot.arm();
    shootingOn = true;
    paddle.setShooting(true);
  }
  // A further shooting capsule only restarts the time.
  shootingTimer = 0;
}

void Game::stopShooting() {
  for (Shot& shot : shots) shot.disarm();
  shotsInFlight = 0;
  shootingOn = false;
  paddle.setShooting(false);
}

// The speed steps are products of the speed factor, made anew each time and
// compared exactly.
void Game::slowDown() {
  if (ballSpeed == SPEED_STEP_FAST * speedFactor) ballSpeed = SPEED_STEP_NORMAL * speedFactor;
  else ballSpeed = SPEED_STEP_SLOW * speedFactor;
}

void Game::speedUp() {
  if (ballSpeed == SPEED_STEP_SLOW * speedFactor) ballSpeed = SPEED_STEP_NORMAL * speedFactor;
  else ballSpeed = SPEED_STEP_FAST * speedFactor;
}
