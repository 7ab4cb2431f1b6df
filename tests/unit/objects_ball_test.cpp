// The ball: launching, walls, losing a ball, and the rectangles the renderer
// refreshes.
#include <gtest/gtest.h>

#include "ball_fixture.h"
#include "case_names.h"
#include "rect_checks.h"

using testsupport::BallTest;

namespace {

using testsupport::expectRect;

// The paddle goes to 303 - 50.5 = 252.5, and the resting ball takes that x when followPaddle is
// called. launch makes its step in the same call: 4 along (1, -3) / sqrt(10) is about 1.26 right
// and 3.79 up.
TEST_F(BallTest, LaunchLeavesUpAndRightAndStepsAtOnce) {
  ball.putOnPaddle();
  EXPECT_EQ(ball.getState(), BallState::Resting);
  paddle.moveBy(-50.5);
  ball.followPaddle();
  EXPECT_EQ(ball.getX(), 252.5);
  EXPECT_EQ(ball.getY(), 579.0);

  ball.launch();
  EXPECT_EQ(ball.getState(), BallState::Moving);
  expectDirection(1, -3);
  EXPECT_DOUBLE_EQ(ball.getX(), 252.5 + 4.0 / std::sqrt(10.0));
  EXPECT_DOUBLE_EQ(ball.getY(), 579.0 - 12.0 / std::sqrt(10.0));

  // Neither following nor launching touches a ball in flight.
  const double x = ball.getX();
  paddle.moveBy(100);
  ball.followPaddle();
  ball.launch();
  EXPECT_EQ(ball.getX(), x);
  expectDirection(1, -3);
}

TEST_F(BallTest, BallsThatAreNotRestingIgnoreFollowAndLaunch) {
  for (BallState state : {BallState::Out, BallState::Respawn}) {
    ball.setState(state);
    paddle.moveBy(17);
    ball.followPaddle();
    ball.launch();
    EXPECT_EQ(ball.getState(), state);
    EXPECT_EQ(ball.getX(), 303.0);
  }
}

// At y 450 no brick, wall or paddle is in reach, so y changes by the speed alone: 450 - 4 = 446,
// then 446 - 7.5 = 438.5. A ball that kept the speed from its launch would fail here.
TEST_F(BallTest, SpeedIsReadAtEveryStep) {
  fly(303, 450, 0, -1);
  ball.update();
  EXPECT_DOUBLE_EQ(ball.getY(), 446.0);
  speed = 7.5;
  ball.update();
  EXPECT_DOUBLE_EQ(ball.getY(), 438.5);
}

struct WallCase {
  double x, y;
  int a, b;
  bool turnsX, turnsY;
};

void PrintTo(const WallCase& c, std::ostream* out) {
  *out << "at " << c.x << " " << c.y << " along " << c.a << " " << c.b
       << (c.turnsX ? " turns x" : "") << (c.turnsY ? " turns y" : "")
       << (c.turnsX || c.turnsY ? "" : " goes on");
}

class BallWallTest : public BallTest, public ::testing::WithParamInterface<WallCase> {};

// Only a component pointing into the wall turns, and the ball still steps.
TEST_P(BallWallTest, TurnsOnlyTowardTheWall) {
  const WallCase& c = GetParam();
  fly(c.x, c.y, c.a, c.b);
  ball.update();
  const int a = c.turnsX ? -c.a : c.a;
  const int b = c.turnsY ? -c.b : c.b;
  expectDirection(a, b);
  // Changing signs leaves the length as it was. From (13, 450) along (-1, -1) the x part turns
  // before the step, so x becomes 13 + 4 / sqrt(2), about 15.83.
  const double n = std::sqrt(static_cast<double>(a * a + b * b));
  EXPECT_DOUBLE_EQ(ball.getX(), c.x + 4 * a / n);
  EXPECT_DOUBLE_EQ(ball.getY(), c.y + 4 * b / n);
}

// The walls act at x <= 13, x >= 601 and y <= 13, so 13.01 and 600.99 go on. A ball past a limit,
// such as 603, turns as well, while one at 13 that already moves right keeps its direction.
INSTANTIATE_TEST_SUITE_P(
    Walls, BallWallTest,
    ::testing::Values(
        WallCase{13, 450, -1, -1, true, false}, WallCase{12, 450, -1, 1, true, false},
        WallCase{13, 450, 1, -1, false, false}, WallCase{13.01, 450, -1, -1, false, false},
        WallCase{601, 450, 1, -1, true, false}, WallCase{603, 450, 1, 1, true, false},
        WallCase{601, 450, -1, -1, false, false}, WallCase{600.99, 450, 1, -1, false, false},
        WallCase{300, 13, 1, -1, false, true}, WallCase{300, 13, 1, 1, false, false},
        WallCase{300, 13.01, 1, -1, false, false}, WallCase{300, 10, -1, -2, false, true}),
    testsupport::NamedByValue());

// The side wall comes before the top. After the first pass the ball is near (15.83, 10.17), still
// within the top limit of 13 and still going up, so the second pass turns y.
TEST_F(BallTest, CornerTurnsOneComponentPerPass) {
  fly(13, 13, -1, -1);
  ball.update();
  expectDirection(1, -1);
  ball.update();
  expectDirection(1, 1);
}

// Row 3 spans y 190 to 220 and column 0 starts at x 7. The wall pass leaves the ball near (15.83,
// 197.17), still inside the brick, so the next pass finds it.
TEST_F(BallTest, WallBounceInsideTheBrickRowsSkipsTheBricks) {
  placeBrick(3, 0, Soft1);
  fly(13, 200, -1, -1);  // both probes lie in the brick of row 3, column 0
  ball.update();
  expectDirection(1, -1);
  EXPECT_EQ(brick(3, 0)->getType(), Soft1);
  ball.update();  // now the probes are tested, and the brick breaks
  EXPECT_EQ(brick(3, 0)->getType(), EmptyCell);
}

// The life goes in the pass that finds y at 585, and ballsInPlay stays 1 because the same ball
// comes back. The next pass puts it on the paddle, now at 203, and takes no second life.
TEST_F(BallTest, LosingTheOnlyBallCostsALifeAndRespawnsAfterOnePass) {
  fly(303, 585, 1, 3);
  paddle.moveBy(-100);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Respawn);
  EXPECT_EQ(lives, 2);
  EXPECT_EQ(ballsInPlay, 1);
  EXPECT_GT(ball.getY(), 585.0);  // it still took its step
  expectRect(ball.getUpdateRect(), 0, 573, 607, 12);

  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Resting);
  EXPECT_EQ(ball.getX(), 203.0);
  EXPECT_EQ(ball.getY(), 579.0);
  EXPECT_EQ(lives, 2);
}

// With other balls left no life is lost. The second update checks that a ball already Out is not
// counted again.
TEST_F(BallTest, LosingOneOfSeveralBallsOnlyLowersTheBallsInPlay) {
  ballsInPlay = 3;
  fly(303, 590, -1, 2);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Out);
  EXPECT_EQ(ballsInPlay, 2);
  EXPECT_EQ(lives, 3);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Out);
  EXPECT_EQ(ballsInPlay, 2);
}

// 266 is the left end of the 75 wide paddle, 303 - 37. y goes 580, 584, 588, and the loss is
// judged before the step, so the third pass is the one that sees 588 and loses the ball.
TEST_F(BallTest, BallOffThePaddleIsLostOnceItReachesThePaddleLine) {
  fly(266 - 0.5, 580, 0, 1);
  ball.update();  // 580 and 584 are in the window, but the ball misses the paddle
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Moving);
  expectDirection(0, 1);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Respawn);
}

struct ScreenCase {
  double x, y;
  int sx, sy;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << "at " << c.x << " " << c.y << " drawn at " << c.sx << " " << c.sy;
}

class BallScreenTest : public BallTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BallScreenTest, ScreenRectIsTruncatedAndKeptOnTheField) {
  const ScreenCase& c = GetParam();
  ball.setPosition(c.x, c.y);
  expectRect(ball.getScreenRect(), c.sx, c.sy, 12, 12);
  expectRect(ball.getUpdateRect(), 0, 573, 607, 12);
}

// Half the ball, 6, comes off before truncation: 303.9 gives 297. The far limits are 607 - 12 =
// 595 and 600 - 12 = 588. 40000 does not fit the signed 16 bit fields of SDL_Rect, so the clamp
// must come before the narrowing.
INSTANTIATE_TEST_SUITE_P(Clamps, BallScreenTest,
                         ::testing::Values(ScreenCase{303.9, 300.9, 297, 294},
                                           ScreenCase{6.5, 6.5, 0, 0}, ScreenCase{2, 3, 0, 0},
                                           ScreenCase{601, 594, 595, 588},
                                           ScreenCase{650, 700, 595, 588},
                                           ScreenCase{40000, 40000, 595, 588}),
                         testsupport::NamedByValue());

struct UpdateCase {
  double x, y;
  int a, b;
  double speed;
  int ux, uy, uw, uh;
};

void PrintTo(const UpdateCase& c, std::ostream* out) {
  *out << "at " << c.x << " " << c.y << " along " << c.a << " " << c.b << " speed " << c.speed;
}

class BallUpdateRectTest : public BallTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(BallUpdateRectTest, CoversTheLastStepWithAMarginInsideTheField) {
  const UpdateCase& c = GetParam();
  speed = c.speed;
  fly(c.x, c.y, c.a, c.b);
  expectRect(ball.getUpdateRect(), c.ux, c.uy, c.uw, c.uh);
}

// Each side is 12 for the ball, plus the whole part of the step, plus 5: steps of 3 and 4 give 20
// and 21, steps of 1.26 and 3.79 give 18 and 20. A rectangle over the edge is moved back at full
// size, so x 591 becomes 607 - 20 = 587.
INSTANTIATE_TEST_SUITE_P(Rects, BallUpdateRectTest,
                         ::testing::Values(
                             // (3, 4) at speed 5 steps by (3, 4): behind it to the upper left
                             UpdateCase{303, 300, 3, 4, 5, 294, 290, 20, 21},
                             UpdateCase{303, 300, -3, -4, 5, 297, 294, 20, 21},
                             // truncation of the step and of the sizes
                             UpdateCase{303.5, 300.5, 1, -3, 4, 295, 294, 18, 20},
                             UpdateCase{303.5, 300.5, 3, -1, 4, 293, 294, 20, 18},
                             // clamps at each side
                             UpdateCase{3, 300, 3, 4, 5, 0, 290, 20, 21},
                             UpdateCase{600, 300, 3, 4, 5, 587, 290, 20, 21},
                             UpdateCase{303, 3, 3, 4, 5, 294, 0, 20, 21},
                             UpdateCase{303, 598, 3, 4, 5, 294, 579, 20, 21}),
                         testsupport::NamedByValue());

}  // namespace
