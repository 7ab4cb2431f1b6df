// The rules of one pass: the order of its steps, every capsule's effect and
// its limits, the shooting paddle's time and the player's button.
#include <gtest/gtest.h>

#include "game_on_display.h"
#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/capsule_table.h"
#include "objects/grids.h"

using testsupport::aimBall;
using testsupport::passOn;
using testsupport::PlayedGame;

namespace {

// Row 7, column 2 of level 0: a one-hit brick hiding a 1000-point capsule.
const int CELL = 7 * GRID_COLUMNS + 2;
// The middle of column 2: capsules are drawn 24 wide from 50 * column + 20, so 120 + 12.
const double CELL_X = 132;

// A game whose ball 0 rests on the paddle.
struct StartedGame : PlayedGame {
  // The factor scales the ball speed, 4 at factor 1. The pass after the start is played here so
  // that tests begin with ball 0 already resting.
  explicit StartedGame(double factor = 1.0) : PlayedGame(3, factor) {
    testing::internal::CaptureStdout();
    game->start();
    game->playPass(false);
    testing::internal::GetCapturedStdout();
  }
};

TEST(PassOrder, ABallsHitReleasesACapsuleThatFallsInTheSamePass) {
  StartedGame game;
  // Ball 1 rises into the bottom of the brick; ball 0 stays on the paddle.
  aimBall(*game, 1, CELL_X, 345, 0, -1);
  passOn(*game);
  EXPECT_EQ(brickGrid[CELL]->getType(), EmptyCell);
  // Only the brick has paid so far. The capsule's 1000 points come when the paddle catches it.
  EXPECT_EQ(game->getScore(), 100);
  EXPECT_EQ(game->getBricksLeft(), 71);
  EXPECT_EQ(capsuleGrid[CELL]->getState(), CapsuleState::Falling);
  // A capsule of row 7 waits at 107 + 30 * 7 = 317 and falls 2 a pass. One step is already made
  // because the balls move before the capsules do.
  EXPECT_EQ(capsuleGrid[CELL]->getY(), 317 + 2);
}

// Without a ball in play, the player's button only fires.
TEST(PassOrder, AShotsHitReleasesACapsuleThatFallsFromTheNextPass) {
  PlayedGame game;
  game->giveCapsule(ShootingPaddle);
  // The motion must be queued before the button: events are handled in order, and the shot leaves
  // from where the paddle then stands, under the brick.
  testsupport::pushMotion(0, 0, int(CELL_X) - FIELD_MIDDLE);
  testsupport::pushButton(0, 0);
  passOn(*game);
  ASSERT_DOUBLE_EQ(game->getPaddle().getX(), CELL_X);
  ASSERT_EQ(game->getShotsInFlight(), 1);
  int passes = 0;
  // The limit turns a shot that misses into a failed ASSERT below instead of an endless loop.
  while (brickGrid[CELL]->getType() != EmptyCell && passes < 100) {
    passOn(*game);
    ++passes;
  }
  ASSERT_EQ(brickGrid[CELL]->getType(), EmptyCell);
  EXPECT_EQ(capsuleGrid[CELL]->getState(), CapsuleState::Falling);
  // Capsules take their step before the shots take theirs, so one released by a shot waits for the
  // next pass.
  EXPECT_EQ(capsuleGrid[CELL]->getY(), 317) << "not yet fallen in the pass of the shot";
  EXPECT_EQ(game->getShotsInFlight(), 0);
  // The shooting time is still running, so a spent shot can be fired again.
  EXPECT_EQ(game->getShot(0).getState(), ShotState::Ready);
  passOn(*game);
  EXPECT_EQ(capsuleGrid[CELL]->getY(), 319);
}

TEST(PassOrder, AFallingCapsuleCaughtByThePaddleTakesEffect) {
  StartedGame game;
  testsupport::pushMotion(0, 0, int(CELL_X) - FIELD_MIDDLE);
  passOn(*game);
  // Released directly, with its brick left whole, so the score holds the capsule's 1000 points and
  // nothing for a hit.
  capsuleGrid[CELL]->release();
  int passes = 0;
  // The fall takes 127 passes, 317 + 127 * 2 = 571, so the limit must stay well above that.
  while (capsuleGrid[CELL]->getState() == CapsuleState::Falling && passes < 1000) {
    passOn(*game);
    ++passes;
  }
  EXPECT_EQ(capsuleGrid[CELL]->getState(), CapsuleState::Over);
  EXPECT_EQ(capsuleGrid[CELL]->getKind(), Points1000) << "a caught capsule keeps its kind";
  EXPECT_EQ(game->getScore(), 1000);
  // From y 317 to the first catch test in the zone, 571.
  EXPECT_EQ(passes, (571 - 317) / 2);
}

TEST(CapsuleEffects, PointsAndLivesAddWithoutLimit) {
  StartedGame game;
  game->giveCapsule(Points1000);
  game->giveCapsule(Points5000);
  game->giveCapsule(Points10000);
  EXPECT_EQ(game->getScore(), 16000);
  for (int i = 0; i < 10; ++i) game->giveCapsule(ExtraLife);
  EXPECT_EQ(game->getLives(), 13);
}

TEST(CapsuleEffects, WidthCapsulesStepThePaddleBetweenItsThreeWidths) {
  StartedGame game;
  struct Step {
    CapsuleKind kind;
    int width;
  };
  // The paddle starts at 75. Each repeated kind asks for a step past the end, where the width must
  // stay at 100 or 50.
  const Step steps[] = {{WiderPaddle, 100},   {WiderPaddle, 100},   {NarrowerPaddle, 75},
                        {NarrowerPaddle, 50}, {NarrowerPaddle, 50}, {WiderPaddle, 75}};
  for (const Step& step : steps) {
    game->giveCapsule(step.kind);
    EXPECT_EQ(game->getPaddle().getWidth(), step.width) << "after kind " << step.kind;
  }
}

TEST(CapsuleEffects, SpeedCapsulesMoveOneStepAndStopAtTheEnds) {
  for (double factor : {FACTOR_SLOW, FACTOR_NORMAL, FACTOR_FAST}) {
    // A new game for each factor, so that the steps below start from the middle speed, 4.
    StartedGame game(factor);
    struct Step {
      CapsuleKind kind;
      int step;
    };
    // Steps are speeds before the factor: 3, 4 and 5. The second capsule of a pair finds the speed
    // at its end and leaves it there.
    const Step steps[] = {{SlowerBalls, 3}, {SlowerBalls, 3}, {FasterBalls, 4},
                          {FasterBalls, 5}, {FasterBalls, 5}, {SlowerBalls, 4}};
    for (const Step& step : steps) {
      game->giveCapsule(step.kind);
      EXPECT_EQ(game->getBallSpeed(), step.step * factor) << "factor " << factor;
    }
  }
}

TEST(CapsuleEffects, ANewSpeedAppliesToAMovingBallsNextStep) {
  StartedGame game;
  aimBall(*game, 0, 300, 450, 0, 1);
  game->giveCapsule(FasterBalls);
  passOn(*game);
  // One step of 5 from 450. The old speed would have given 454.
  EXPECT_DOUBLE_EQ(game->getBall(0).getY(), 455);
}

TEST(CapsuleEffects, AnExtraBallWaitsOnThePaddleForTheNextPress) {
  StartedGame game;
  // Ball 0 is sent off first, so the second press finds only the extra ball waiting.
  testsupport::pushButton(0, 0);
  passOn(*game);
  game->giveCapsule(ExtraBall);
  EXPECT_EQ(game->getBallsInPlay(), 2);
  EXPECT_EQ(game->getBall(1).getState(), BallState::Respawn);
  // The new ball goes from Respawn to Resting through passes, not at once, so two are played
  // before it is checked.
  passOn(*game);
  passOn(*game);
  EXPECT_EQ(game->getBall(1).getState(), BallState::Resting);
  EXPECT_EQ(game->getBall(1).getY(), BALL_REST_Y);
  testsupport::pushButton(0, 0);
  passOn(*game);
  EXPECT_EQ(game->getBall(1).getState(), BallState::Moving);
}

TEST(CapsuleEffects, NoMoreThanFiveBalls) {
  StartedGame game;
  // One ball is in play already, so four capsules fill the five places and the last two must
  // change nothing.
  for (int i = 0; i < 6; ++i) game->giveCapsule(ExtraBall);
  EXPECT_EQ(game->getBallsInPlay(), 5);
  for (int index = 0; index < BALL_COUNT; ++index)
    EXPECT_NE(game->getBall(index).getState(), BallState::Out);
}

TEST(CapsuleEffects, TwoReversingCapsulesRestoreTheControls) {
  StartedGame game;
  game->giveCapsule(ReversedControls);
  EXPECT_EQ(game->getPaddle().getDirection(), PaddleDirection::Reversed);
  testsupport::pushMotion(0, 0, 20);
  passOn(*game);
  // The motion of +20 is taken the other way: 303 - 20.
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), 283);
  EXPECT_DOUBLE_EQ(game->getBall(0).getX(), 283) << "the resting ball follows the paddle";
  game->giveCapsule(ReversedControls);
  EXPECT_EQ(game->getPaddle().getDirection(), PaddleDirection::Normal);
}

TEST(CapsuleEffects, AnUnknownKindChangesNothing) {
  StartedGame game;
  // No kind, the first past the table's last, and one far beyond.
  for (int kind : {int(NoCapsule), int(std::size(CAPSULE_TABLE)), 1000})
    game->giveCapsule(CapsuleKind(kind));
  // These are the values of a game just started: no points, three lives, one ball, the middle
  // speed and the normal width.
  EXPECT_EQ(game->getScore(), 0);
  EXPECT_EQ(game->getLives(), 3);
  EXPECT_EQ(game->getBallsInPlay(), 1);
  EXPECT_EQ(game->getBallSpeed(), 4.0);
  EXPECT_EQ(game->getPaddle().getWidth(), PADDLE_NORMAL);
  EXPECT_FALSE(game->getShootingOn());
}

// The shooting paddle's games have no ball in play, so that the button
// only fires.
TEST(ShootingPaddle, ArmsTheShotsAndLastsThreeHundredFiftyPasses) {
  PlayedGame game;
  game->giveCapsule(ShootingPaddle);
  EXPECT_TRUE(game->getShootingOn());
  EXPECT_TRUE(game->getPaddle().isShooting());
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Ready);
  for (int pass = 1; pass <= 350; ++pass) {
    // Fired in the last pass of the shooting time, so that a shot is still flying when pass 351
    // ends it.
    if (pass == 350) testsupport::pushButton(0, 0);
    passOn(*game);
  }
  EXPECT_TRUE(game->getShootingOn());
  EXPECT_EQ(game->getShootingTimer(), 350);
  ASSERT_EQ(game->getShotsInFlight(), 1);
  passOn(*game);
  EXPECT_FALSE(game->getShootingOn());
  EXPECT_FALSE(game->getPaddle().isShooting());
  EXPECT_EQ(game->getShotsInFlight(), 0) << "flying shots vanish";
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Off);
}

TEST(ShootingPaddle, ASecondCapsuleRestartsTheTimeAndFlyingShotsFlyOn) {
  PlayedGame game;
  game->giveCapsule(ShootingPaddle);
  for (int pass = 1; pass <= 200; ++pass) {
    // Firing as late as pass 200 keeps the shot in flight when the second capsule comes, so arming
    // it again would show as a change of state.
    if (pass == 200) testsupport::pushButton(0, 0);
    passOn(*game);
  }
  ASSERT_EQ(game->getShot(0).getState(), ShotState::Flying);
  double height = game->getShot(0).getY();
  game->giveCapsule(ShootingPaddle);
  EXPECT_EQ(game->getShootingTimer(), 0);
  EXPECT_EQ(game->getShot(0).getState(), ShotState::Flying) << "not armed again";
  EXPECT_EQ(game->getShotsInFlight(), 1);
  passOn(*game);
  EXPECT_DOUBLE_EQ(game->getShot(0).getY(), height - SHOT_STEP);
  // The pass above was the first after the restart, so this loop ends at the 350th. Without the
  // restart, the time begun by the first capsule would have run out at the 151st.
  for (int pass = 2; pass <= 350; ++pass) passOn(*game);
  EXPECT_TRUE(game->getShootingOn());
  passOn(*game);
  EXPECT_FALSE(game->getShootingOn());
}

TEST(ShootingPaddle, EachPressFiresOneShotAndTenAtMostFly) {
  PlayedGame game;
  game->giveCapsule(ShootingPaddle);
  // One press more than there are shots: the eleventh finds none ready and the count stays at 10.
  // This relies on the first shots still flying after eleven passes.
  for (int press = 1; press <= 11; ++press) {
    testsupport::pushButton(0, 0);
    passOn(*game);
    EXPECT_EQ(game->getShotsInFlight(), std::min(press, SHOT_COUNT)) << "press " << press;
  }
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Flying);
}

TEST(PlayerButton, DoesNothingWithoutARestingBallOrAShootingPaddle) {
  StartedGame game;
  testsupport::pushButton(0, 0);
  passOn(*game);
  // A second pass lets the launched ball fly freely before its place is noted.
  passOn(*game);
  double x = game->getBall(0).getX();
  double y = game->getBall(0).getY();
  testsupport::pushButton(0, 0);
  passOn(*game);
  const Ball& ball = game->getBall(0);
  // The direction is read after the step, which holds because the ball meets nothing between the
  // paddle and the bricks. A second step in the pass would double the distance.
  EXPECT_NEAR(ball.getX() - x, game->getBallSpeed() * ball.getDx(), 1e-9) << "one step only";
  EXPECT_NEAR(ball.getY() - y, game->getBallSpeed() * ball.getDy(), 1e-9);
  EXPECT_EQ(game->getShotsInFlight(), 0);
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Off);
}

}  // namespace
