// The paddle: its limits for each width, reversed controls, the demonstration's
// targets, and widening or narrowing in place.
#include <gtest/gtest.h>

#include <ostream>

#include "base/constants.h"
#include "case_names.h"
#include "objects/paddle.h"
#include "rect_checks.h"

namespace {

// Brings a fresh paddle to the asked width through its own operations.
void setWidth(Paddle& paddle, int width) {
  if (width == PADDLE_SMALL) paddle.shrink();
  if (width == PADDLE_LARGE) paddle.grow();
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  ASSERT_EQ(paddle.getWidth(), width);
}

using testsupport::expectRect;

// The screen place is the centre less half the width in whole pixels: 75 / 2 = 37 and 303 - 37 =
// 266. The update rectangle spans the full 607 pixels, so it does not depend on where the paddle
// stands.
TEST(PaddleTest, StartsCentredAtNormalWidth) {
  Paddle paddle;
  EXPECT_EQ(paddle.getX(), 303.0);
  EXPECT_EQ(paddle.getWidth(), 75);
  EXPECT_FALSE(paddle.isShooting());
  EXPECT_EQ(paddle.getDirection(), PaddleDirection::Normal);
  expectRect(paddle.getSourceRect(), 50, 0, 75, 15);
  expectRect(paddle.getScreenRect(), 266, 585, 75, 15);
  expectRect(paddle.getUpdateRect(), 0, 585, 607, 15);
}

struct WidthCase {
  int width;
  int sourceX;
  // Lowest and highest centre the paddle may take, not its left edge.
  double min;
  double max;
  int rightScreenX;  // the odd width ends one pixel into the panel
};

void PrintTo(const WidthCase& c, std::ostream* out) { *out << "width " << c.width; }

class PaddleWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PaddleWidthTest, StopsAtTheWallsWithIntegerHalves) {
  const WidthCase& c = GetParam();
  Paddle paddle;
  setWidth(paddle, c.width);
  EXPECT_EQ(paddle.getSourceRect().x, c.sourceX);
  EXPECT_EQ(paddle.getSourceRect().w, c.width);

  // A thousand pixels is more than the whole field, so the move ends at the limit from any start.
  paddle.moveBy(-1000);
  EXPECT_EQ(paddle.getX(), c.min);
  EXPECT_EQ(paddle.getScreenRect().x, FIELD_EDGE);

  paddle.moveBy(1000);
  EXPECT_EQ(paddle.getX(), c.max);
  EXPECT_EQ(paddle.getScreenRect().x, c.rightScreenX);
  expectRect(paddle.getUpdateRect(), 0, 585, 607, 15);

  // Half a pixel inside a limit is kept as it is.
  paddle.moveBy(-(c.max - c.min) + 0.5);
  EXPECT_EQ(paddle.getX(), c.min + 0.5);
}

TEST_P(PaddleWidthTest, ReversedControlsMoveTheOtherWayWithinTheSameLimits) {
  const WidthCase& c = GetParam();
  Paddle paddle;
  setWidth(paddle, c.width);
  paddle.reverse();
  // A move of 10 to the right becomes one to the left: 303 - 10 = 293. The limits themselves are
  // not swapped, so the large moves below still end at the same two centres.
  paddle.moveBy(10);
  EXPECT_EQ(paddle.getX(), 293.0);
  paddle.moveBy(-1000);
  EXPECT_EQ(paddle.getX(), c.max);
  paddle.moveBy(1000);
  EXPECT_EQ(paddle.getX(), c.min);
}

// The centres run from 7 + half to 607 - half, with the half in whole pixels: width 75 gives 44
// and 570, width 100 gives 57 and 557. The screen x at the right limit is max - half, so 570 - 37
// = 533.
INSTANTIATE_TEST_SUITE_P(Widths, PaddleWidthTest,
                         ::testing::Values(WidthCase{50, 0, 32, 582, 557},
                                           WidthCase{75, 50, 44, 570, 533},
                                           WidthCase{100, 125, 57, 557, 507}),
                         testsupport::NamedByValue());

TEST(PaddleTest, ScreenRectTruncatesTheCentre) {
  Paddle paddle;
  paddle.moveBy(0.9);  // 303.9 - 37 = 266.9
  EXPECT_EQ(paddle.getScreenRect().x, 266);
  paddle.moveBy(-1.8);  // 302.1 - 37 = 265.1
  EXPECT_EQ(paddle.getScreenRect().x, 265);
}

struct TargetCase {
  bool reversed;
  double target;
  double expected;
};

// Names each case by its values: printed as raw bytes, the padding would
// give the case a different name in every run.
void PrintTo(const TargetCase& c, std::ostream* out) {
  *out << (c.reversed ? "reversed " : "normal ") << c.target << " -> " << c.expected;
}

class PaddleTargetTest : public ::testing::TestWithParam<TargetCase> {};

// With reversed controls the target is limited first and then mirrored, so a
// mirrored target is not limited again.
TEST_P(PaddleTargetTest, MoveToLimitsTheTargetBeforeMirroring) {
  const TargetCase& c = GetParam();
  Paddle paddle;
  if (c.reversed) paddle.reverse();
  paddle.moveTo(c.target);
  EXPECT_EQ(paddle.getX(), c.expected);
  // The paddle keeps its normal width here, hence 37. For the mirrored centre 37.5 the difference
  // 0.5 truncates to 0, which is left of the wall's edge at 7.
  EXPECT_EQ(paddle.getScreenRect().x, static_cast<int>(c.expected - 37));
}

INSTANTIATE_TEST_SUITE_P(Targets, PaddleTargetTest,
                         ::testing::Values(TargetCase{false, 100.5, 100.5},
                                           TargetCase{false, 44, 44}, TargetCase{false, 10, 44},
                                           TargetCase{false, 570, 570}, TargetCase{false, 600, 570},
                                           TargetCase{true, 100, 507},
                                           TargetCase{true, 44.5, 562.5},
                                           TargetCase{true, 569.5, 37.5}, TargetCase{true, 10, 44},
                                           TargetCase{true, 44, 44}, TargetCase{true, 600, 570}),
                         testsupport::NamedByValue());

struct ResizeCase {
  int from;
  bool grow;
  int to;
};

void PrintTo(const ResizeCase& c, std::ostream* out) {
  *out << c.from << (c.grow ? " grows to " : " shrinks to ") << c.to;
}

class PaddleResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(PaddleResizeTest, GrowsAndShrinksOneStepAroundTheSameCentre) {
  const ResizeCase& c = GetParam();
  Paddle paddle;
  setWidth(paddle, c.from);
  // The fraction shows that a change of width leaves the centre exactly where it was, without
  // rounding it.
  paddle.moveBy(0.5);
  if (c.grow) {
    paddle.grow();
  } else {
    paddle.shrink();
  }
  EXPECT_EQ(paddle.getWidth(), c.to);
  EXPECT_EQ(paddle.getX(), 303.5);
  EXPECT_EQ(paddle.getSourceRect().w, c.to);
  EXPECT_EQ(paddle.getScreenRect().w, c.to);
  EXPECT_EQ(paddle.getScreenRect().x, static_cast<int>(303.5 - c.to / 2));
}

// At either end of the three widths a further step changes nothing: 100 grows to 100 and 50
// shrinks to 50.
INSTANTIATE_TEST_SUITE_P(Steps, PaddleResizeTest,
                         ::testing::Values(ResizeCase{50, true, 75}, ResizeCase{75, true, 100},
                                           ResizeCase{100, true, 100}, ResizeCase{100, false, 75},
                                           ResizeCase{75, false, 50}, ResizeCase{50, false, 50}),
                         testsupport::NamedByValue());

TEST(PaddleTest, GrowingAtAWallReachesPastItUntilTheNextMove) {
  Paddle paddle;
  paddle.moveBy(-1000);
  // Growing keeps the centre and does not apply the limits of the new width, so 44 stays although
  // width 100 needs at least 57.
  paddle.grow();
  EXPECT_EQ(paddle.getX(), 44.0);
  EXPECT_EQ(paddle.getScreenRect().x, -6);  // 13 pixels past the wall's inner edge at 7
  // Even a move by 0 applies the limits, which brings the centre to 57.
  paddle.moveBy(0);
  EXPECT_EQ(paddle.getX(), 57.0);
  EXPECT_EQ(paddle.getScreenRect().x, 7);

  // Two steps, 100 to 75 to 50, since the right limit of 582 belongs to the smallest width.
  paddle.shrink();
  paddle.shrink();
  paddle.moveBy(1000);
  EXPECT_EQ(paddle.getX(), 582.0);
  paddle.grow();
  EXPECT_EQ(paddle.getX(), 582.0);
  EXPECT_EQ(paddle.getScreenRect().x, 545);  // right end at 620, past the field's 607
}

TEST(PaddleTest, ResetKeepsReversedControlsAndForm) {
  Paddle paddle;
  paddle.reverse();
  paddle.setShooting(true);
  paddle.grow();
  // The controls are reversed, so this moves the paddle right, away from the centre that reset()
  // has to restore.
  paddle.moveBy(-100);
  // Only the place and the width go back to their start, together with the rectangles that follow
  // from them. A caller that also wants normal controls or no shooting has to change those itself.
  paddle.reset();
  EXPECT_EQ(paddle.getX(), 303.0);
  EXPECT_EQ(paddle.getWidth(), 75);
  EXPECT_EQ(paddle.getSourceRect().x, 50);
  EXPECT_EQ(paddle.getScreenRect().x, 266);
  EXPECT_EQ(paddle.getDirection(), PaddleDirection::Reversed);
  EXPECT_TRUE(paddle.isShooting());
  // reverse() is a toggle, so a second call restores the normal direction.
  paddle.reverse();
  EXPECT_EQ(paddle.getDirection(), PaddleDirection::Normal);
}

}  // namespace
