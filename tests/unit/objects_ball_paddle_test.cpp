// The ball meeting the paddle: the ten segments that pick its new direction
// and the window of rows in which the paddle meets it.
#include <gtest/gtest.h>

#include <cmath>

#include "ball_fixture.h"
#include "base/constants.h"
#include "case_names.h"

using testsupport::BallTest;

namespace {

struct SegmentCase {
  int width;
  double x;  // the ball's centre; the paddle stays at 303
  int k;     // expected segment, -1 when the ball misses the paddle
};

void PrintTo(const SegmentCase& c, std::ostream* out) {
  *out << "width " << c.width << " x " << c.x << " segment " << c.k;
}

class BallSegmentTest : public BallTest, public ::testing::WithParamInterface<SegmentCase> {};

// The ball leaves the paddle upwards at an angle above the horizontal that
// grows from the outer tenths to the middle ones: 11.3, 26.6, 45, 63.4 and
// 78.7 degrees, to the left on the left half and mirrored on the right.
TEST_P(BallSegmentTest, PaddleSegmentPicksTheNewDirection) {
  static const double degreesAbove[5] = {11.3, 26.6, 45.0, 63.4, 78.7};
  const SegmentCase& c = GetParam();
  if (c.width == PADDLE_SMALL) paddle.shrink();
  if (c.width == PADDLE_LARGE) paddle.grow();
  ASSERT_EQ(paddle.getWidth(), c.width);
  fly(c.x, 580, 1, 3);
  ball.update();
  if (c.k < 0) {
    expectDirection(1, 3);
    return;
  }
  const bool left = c.k < 5;
  const double expected = degreesAbove[left ? c.k : 9 - c.k];
  const double angle = std::atan2(-ball.getDy(), std::abs(ball.getDx())) * 180.0 / M_PI;
  EXPECT_NEAR(angle, expected, 0.05);
  EXPECT_EQ(ball.getDx() < 0, left);
  EXPECT_NEAR(ball.getDx() * ball.getDx() + ball.getDy() * ball.getDy(), 1.0, 1e-12);
}

// L and R are 303 -/+ the integer half; segments are width / 10 wide and the
// last one runs on to R inclusive.
INSTANTIATE_TEST_SUITE_P(Width50, BallSegmentTest,
                         ::testing::Values(SegmentCase{50, 277.9, -1}, SegmentCase{50, 278, 0},
                                           SegmentCase{50, 282.9, 0}, SegmentCase{50, 283, 1},
                                           SegmentCase{50, 302.9, 4}, SegmentCase{50, 303, 5},
                                           SegmentCase{50, 322.9, 8}, SegmentCase{50, 323, 9},
                                           SegmentCase{50, 328, 9}, SegmentCase{50, 328.1, -1}),
                         testsupport::NamedByValue());
INSTANTIATE_TEST_SUITE_P(Width75, BallSegmentTest,
                         ::testing::Values(SegmentCase{75, 265.9, -1}, SegmentCase{75, 266, 0},
                                           SegmentCase{75, 272.9, 0}, SegmentCase{75, 273, 1},
                                           SegmentCase{75, 280, 2}, SegmentCase{75, 287, 3},
                                           SegmentCase{75, 294, 4}, SegmentCase{75, 300.9, 4},
                                           SegmentCase{75, 301, 5}, SegmentCase{75, 308, 6},
                                           SegmentCase{75, 315, 7}, SegmentCase{75, 322, 8},
                                           SegmentCase{75, 328.9, 8}, SegmentCase{75, 329, 9},
                                           SegmentCase{75, 340, 9}, SegmentCase{75, 340.1, -1}),
                         testsupport::NamedByValue());
INSTANTIATE_TEST_SUITE_P(Width100, BallSegmentTest,
                         ::testing::Values(SegmentCase{100, 252.9, -1}, SegmentCase{100, 253, 0},
                                           SegmentCase{100, 263, 1}, SegmentCase{100, 302.9, 4},
                                           SegmentCase{100, 303, 5}, SegmentCase{100, 342.9, 8},
                                           SegmentCase{100, 343, 9}, SegmentCase{100, 353, 9},
                                           SegmentCase{100, 353.1, -1}),
                         testsupport::NamedByValue());

struct WindowCase {
  double y;
  int a, b;  // the downward direction
  double speed;
  int bouncePass;  // the pass whose update turns the ball up; 0 for none
};

void PrintTo(const WindowCase& c, std::ostream* out) {
  *out << "y " << c.y << " along " << c.a << " " << c.b << " speed " << c.speed << " pass "
       << c.bouncePass;
}

class BallWindowTest : public BallTest, public ::testing::WithParamInterface<WindowCase> {};

// Follows a ball over the middle of the paddle for three passes.
TEST_P(BallWindowTest, PaddleMeetsTheBallInItsWindowOrBeforeAStepOverIt) {
  const WindowCase& c = GetParam();
  speed = c.speed;
  fly(303, c.y, c.a, c.b);
  int bouncePass = 0;
  for (int pass = 1; pass <= 3 && ball.getState() == BallState::Moving && bouncePass == 0; ++pass) {
    double before = ball.getY();
    ball.update();
    if (ball.getDy() < 0) {
      bouncePass = pass;
      EXPECT_LT(ball.getY(), before) << "the step after the bounce goes up";
    }
  }
  EXPECT_EQ(bouncePass, c.bouncePass);
  EXPECT_NE(ball.getState(), BallState::Respawn);
}

INSTANTIATE_TEST_SUITE_P(
    Window, BallWindowTest,
    ::testing::Values(WindowCase{579, 0, 1, 4, 1}, WindowCase{584.99, 0, 1, 4, 1},
                      WindowCase{578.99, 0, 1, 0.001, 0}, WindowCase{575, 0, 1, 4, 2},
                      // a step longer than the window would jump it: met before the step
                      WindowCase{578.5, 0, 1, 7.5, 1}, WindowCase{577.5, 0, 1, 7.5, 1},
                      WindowCase{578, 1, 3, 7.5, 1},
                      // a step that lands in the window is met there, a pass later
                      WindowCase{577.49, 0, 1, 7.5, 2},
                      // steps of 6 or less never reach past the window
                      WindowCase{578.5, 0, 1, 6.0, 2}, WindowCase{578.99, 0, 1, 6.0, 2},
                      WindowCase{578.99, 1, 3, 6.0, 2}),
    testsupport::NamedByValue());

TEST_F(BallTest, ABallAtTheLineOrGoingUpIsNotMetByThePaddle) {
  speed = 7.5;
  fly(303, 585, 0, 1);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Respawn);
  fly(303, 578, 1, -3);
  ball.update();
  expectDirection(1, -3);
}

TEST_F(BallTest, AFastBallBesideThePaddleIsStillLostInTheNextPass) {
  speed = 7.5;
  fly(303 - 37 - 0.5, 578.5, 0, 1);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Moving);
  expectDirection(0, 1);
  EXPECT_DOUBLE_EQ(ball.getY(), 586.0);
  ball.update();
  EXPECT_EQ(ball.getState(), BallState::Respawn);
  EXPECT_EQ(lives, 2);
}

TEST_F(BallTest, UpwardBallCrossesTheWindowUnturned) {
  fly(303, 584, 1, -3);
  ball.update();
  expectDirection(1, -3);
  fly(303, 579, 1, -3);
  ball.update();
  expectDirection(1, -3);
}

}  // namespace
