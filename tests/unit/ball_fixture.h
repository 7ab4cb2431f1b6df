// A ball on the object tests' full field, linked to counters of its own,
// with a ball set in flight and its direction checked in one call each.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "grid_fixture.h"
#include "objects/ball.h"

namespace testsupport {

class BallTest : public GridFixture {
 protected:
  BallTest() { ball.link(&paddle, &speed, LivesCounter{&lives}, BallsInPlayCounter{&ballsInPlay}); }

  // A ball in flight at (x, y) heading along (a, b).
  void fly(double x, double y, int a, int b) {
    ball.setState(BallState::Moving);
    ball.setDirection(a, b);
    ball.setPosition(x, y);
  }

  void expectDirection(int a, int b) {
    const double n = std::sqrt(static_cast<double>(a * a + b * b));
    EXPECT_DOUBLE_EQ(ball.getDx(), a / n);
    EXPECT_DOUBLE_EQ(ball.getDy(), b / n);
  }

  Ball ball;
  double speed = 4.0;
  int lives = 3;
  int ballsInPlay = 1;
};

}  // namespace testsupport
