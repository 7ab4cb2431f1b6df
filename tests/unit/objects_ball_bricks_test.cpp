// The ball's two brick probes: where they look, the order of their hits,
// and the direction they leave.
#include <gtest/gtest.h>

#include <cmath>

#include "ball_fixture.h"
#include "base/constants.h"
#include "case_names.h"

using testsupport::BallTest;

namespace {

struct ProbeCase {
  double x, y;
  int a, b;
  int row, column;  // the one brick placed
  bool turnsX, turnsY;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
  *out << "at " << c.x << " " << c.y << " along " << c.a << " " << c.b << " brick " << c.row << " "
       << c.column << (c.turnsX ? " turns x" : "") << (c.turnsY ? " turns y" : "")
       << (c.turnsX || c.turnsY ? "" : " goes on");
}

class BallProbeTest : public BallTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(BallProbeTest, ProbesFindBricksInsideTheGridOnly) {
  const ProbeCase& c = GetParam();
  placeBrick(c.row, c.column, Soft2);
  fly(c.x, c.y, c.a, c.b);
  ball.update();
  expectDirection(c.turnsX ? -c.a : c.a, c.turnsY ? -c.b : c.b);
  const bool hit = c.turnsX || c.turnsY;
  EXPECT_EQ(brick(c.row, c.column)->getType(), hit ? Soft1 : Soft2);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BallProbeTest,
    ::testing::Values(
        // top probe at y = 100 lies in row 0, at 99.9 above the grid
        ProbeCase{30, 94, 1, 1, 0, 0, false, true}, ProbeCase{30, 93.9, 1, 1, 0, 0, false, false},
        // bottom: a probe at y = 340 is below the grid, at 339.9 in row 7
        ProbeCase{30, 346, 1, -1, 7, 0, false, false},
        ProbeCase{30, 345.9, 1, -1, 7, 0, false, true},
        // left: x = 7 is column 0
        ProbeCase{7, 94, 1, 1, 0, 0, false, true}, ProbeCase{6.9, 94, 1, 1, 0, 0, false, false},
        // right: x = 607 is outside, just under it column 11
        ProbeCase{607, 94, -1, 1, 0, 11, false, false},
        ProbeCase{606.9, 94, -1, 1, 0, 11, false, true},
        // the horizontal probe, right and left
        ProbeCase{101, 200, 1, -1, 3, 2, true, false},
        ProbeCase{162, 200, -1, -1, 3, 2, true, false},
        ProbeCase{162.9, 200, -1, -1, 3, 2, true, false},
        ProbeCase{163, 200, -1, -1, 3, 2, false, false},
        // a vertical component of 0 probes upward, a horizontal one of 0 to the left
        ProbeCase{130, 225, 3, 0, 3, 2, false, true},
        ProbeCase{162, 200, 0, -1, 3, 2, true, false}),
    testsupport::NamedByValue());

TEST_F(BallTest, BothProbesInOneBrickHitItTwiceAndSendTheBallBack) {
  placeBrick(2, 2, Soft3);
  fly(110, 165, 1, 1);
  ball.update();
  expectDirection(-1, -1);
  EXPECT_EQ(brick(2, 2)->getType(), Soft1);
}

TEST_F(BallTest, HorizontalProbeGoesFirst) {
  // The horizontal probe breaks the brick, so the vertical one finds an empty cell.
  placeBrick(2, 2, Hard1);
  fly(110, 165, 1, 1);
  ball.update();
  expectDirection(-1, 1);
  EXPECT_EQ(score, 500);
  EXPECT_EQ(bricksLeft, -1);
}

TEST_F(BallTest, TwoProbesInTwoBricksHitBoth) {
  placeBrick(2, 3, Soft1);
  placeBrick(3, 2, Soft1);
  placeBrick(2, 2, Indestructible);  // the cell of the centre itself is not probed
  fly(153, 186, 1, 1);
  ball.update();
  expectDirection(-1, -1);
  EXPECT_EQ(brick(2, 3)->getType(), EmptyCell);
  EXPECT_EQ(brick(3, 2)->getType(), EmptyCell);
  EXPECT_EQ(score, 200);
}

TEST_F(BallTest, IndestructibleBrickTurnsTheBallAndEmptyCellsDoNot) {
  placeBrick(3, 3, Indestructible);
  fly(180, 225, 1, -1);
  ball.update();
  expectDirection(1, 1);
  EXPECT_EQ(brick(3, 3)->getType(), Indestructible);

  fly(180, 255, 1, -1);  // the cell above is empty
  ball.update();
  expectDirection(1, -1);
}

// Plays a long rally over a field of bricks with the paddle always under the
// ball: whatever it meets, the direction stays a unit vector.
TEST_F(BallTest, DirectionStaysAUnitVector) {
  for (int column = 0; column < GRID_COLUMNS; ++column) {
    placeBrick(1, column, Indestructible);
    placeBrick(4, column, column % 2 ? Precious3 : EmptyCell);
  }
  speed = 5.0;
  ball.putOnPaddle();
  ball.launch();
  int bounces = 0;
  double lastDy = ball.getDy();
  for (int pass = 0; pass < 20000; ++pass) {
    paddle.moveTo(ball.getX());
    ball.update();
    ASSERT_EQ(ball.getState(), BallState::Moving) << "pass " << pass;
    ASSERT_NEAR(std::hypot(ball.getDx(), ball.getDy()), 1.0, 1e-12) << "pass " << pass;
    if ((ball.getDy() < 0) != (lastDy < 0)) ++bounces;
    lastDy = ball.getDy();
  }
  EXPECT_GT(bounces, 100);
}

}  // namespace
