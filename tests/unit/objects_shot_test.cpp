// Shots: arming, firing from the paddle's centre, the rise to the top, the
// three brick probes in order, and disarming while in flight.
#include <gtest/gtest.h>

#include "base/constants.h"
#include "case_names.h"
#include "grid_fixture.h"
#include "objects/shot.h"
#include "rect_checks.h"

namespace {

using testsupport::expectRect;

class ShotTest : public testsupport::GridFixture {
 protected:
  ShotTest() { shot.link(&paddle, &shotsInFlight); }

  // Fires from the paddle centred at x; the firing pass counts as the first.
  void fireFrom(double x, int passes) {
    paddle.moveTo(x);
    shot.arm();
    shot.fire();
    for (int pass = 1; pass < passes; ++pass) shot.update();
  }

  Shot shot;
  int shotsInFlight = 0;
};

TEST_F(ShotTest, OffShotDoesNothing) {
  EXPECT_EQ(shot.getState(), ShotState::Off);
  expectRect(shot.getUpdateRect(), 0, 0, 0, 0);
  const double y = shot.getY();
  shot.fire();
  shot.update();
  EXPECT_EQ(shot.getState(), ShotState::Off);
  EXPECT_EQ(shot.getY(), y);
  EXPECT_EQ(shotsInFlight, 0);
  expectRect(shot.getUpdateRect(), 0, 0, 0, 0);
}

TEST_F(ShotTest, ArmingPutsItOnThePaddleAndTheNextUpdateSetsTheRects) {
  paddle.moveTo(200.5);
  shot.arm();
  EXPECT_EQ(shot.getState(), ShotState::Ready);
  EXPECT_EQ(shot.getX(), 200.5);
  EXPECT_EQ(shot.getY(), 595.0);
  expectRect(shot.getUpdateRect(), 0, 0, 0, 0);
  shot.update();
  EXPECT_EQ(shot.getY(), 595.0);
  expectRect(shot.getUpdateRect(), 0, 8, 607, 10);
  expectRect(shot.getScreenRect(), 195, 590, 10, 10);
}

TEST_F(ShotTest, FiresFromThePaddleCentreAndKeepsItsX) {
  paddle.moveBy(-100);
  shot.arm();
  paddle.moveBy(100);
  shot.fire();
  EXPECT_EQ(shot.getState(), ShotState::Flying);
  EXPECT_EQ(shotsInFlight, 1);
  EXPECT_EQ(shot.getX(), 303.0);
  EXPECT_EQ(shot.getY(), 589.0);
  expectRect(shot.getScreenRect(), 298, 584, 10, 10);
  expectRect(shot.getUpdateRect(), 298, 584, 10, 16);

  paddle.moveBy(-150);
  shot.update();
  shot.fire();  // a flying shot is not fired again
  EXPECT_EQ(shot.getX(), 303.0);
  EXPECT_EQ(shot.getY(), 583.0);
  EXPECT_EQ(shotsInFlight, 1);
}

TEST_F(ShotTest, RisesToTheTopAndIsReadyAgainAtOnce) {
  fireFrom(303, 97);
  EXPECT_EQ(shot.getState(), ShotState::Flying);
  EXPECT_EQ(shot.getY(), 13.0);
  expectRect(shot.getScreenRect(), 298, 8, 10, 10);
  shot.update();
  EXPECT_EQ(shot.getState(), ShotState::Ready);
  EXPECT_EQ(shot.getY(), 595.0);
  EXPECT_EQ(shotsInFlight, 0);
  expectRect(shot.getUpdateRect(), 0, 8, 607, 10);

  paddle.moveTo(100);
  shot.fire();
  EXPECT_EQ(shot.getState(), ShotState::Flying);
  EXPECT_EQ(shot.getX(), 100.0);
  EXPECT_EQ(shotsInFlight, 1);
}

TEST_F(ShotTest, ScreenRectIsTruncatedAndKeptOnTheField) {
  paddle.reverse();
  paddle.moveTo(569.5);  // mirrored to 37.5, past the limit of the paddle's own centre
  shot.arm();
  shot.fire();
  EXPECT_EQ(shot.getX(), 37.5);
  expectRect(shot.getScreenRect(), 32, 584, 10, 10);
  expectRect(shot.getUpdateRect(), 32, 584, 10, 16);
}

struct ProbeCase {
  double x;
  int placed[3][2];  // up to three bricks in row 7, {-1, -1} for none
  int hitColumn;     // -1 when the shot passes through row 7
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
  *out << "x " << c.x << " bricks";
  for (const auto& brick : c.placed) {
    if (brick[0] >= 0) *out << " " << brick[1];
  }
  *out << " hits " << c.hitColumn;
}

class ShotProbeTest : public ShotTest, public ::testing::WithParamInterface<ProbeCase> {};

// Shots reach the rows at y = 337, where the top probe lies in row 7.
TEST_P(ShotProbeTest, ProbesTopThenLeftThenRight) {
  const ProbeCase& c = GetParam();
  for (const auto& cell : c.placed) {
    if (cell[0] >= 0) placeBrick(cell[0], cell[1], Soft2);
  }
  fireFrom(c.x, 42);
  EXPECT_EQ(shot.getY(), 343.0);  // just below the rows: nothing was tested yet
  EXPECT_EQ(shot.getState(), ShotState::Flying);
  shot.update();
  for (int column = 0; column < GRID_COLUMNS; ++column) {
    const Brick* cell = brick(7, column);
    if (cell->getType() == EmptyCell) continue;
    EXPECT_EQ(cell->getType(), column == c.hitColumn ? Soft1 : Soft2) << "column " << column;
  }
  if (c.hitColumn >= 0) {
    EXPECT_EQ(shot.getState(), ShotState::Ready);
    EXPECT_EQ(shot.getY(), 595.0);
    EXPECT_EQ(shotsInFlight, 0);
  } else {
    EXPECT_EQ(shot.getState(), ShotState::Flying);
    EXPECT_EQ(shot.getY(), 337.0);
  }
}

// Column 2 spans x 107 to 156, column 3 from 157.
INSTANTIATE_TEST_SUITE_P(
    Probes, ShotProbeTest,
    ::testing::Values(ProbeCase{130, {{7, 2}, {-1, -1}, {-1, -1}}, 2},
                      ProbeCase{159, {{7, 2}, {-1, -1}, {-1, -1}}, 2},  // left probe at 154
                      ProbeCase{155, {{7, 3}, {-1, -1}, {-1, -1}}, 3},  // right probe at 160
                      ProbeCase{159, {{7, 2}, {7, 3}, {-1, -1}}, 3},    // top before left
                      ProbeCase{152, {{7, 2}, {7, 3}, {-1, -1}}, 2},    // top before right
                      ProbeCase{157, {{7, 2}, {7, 3}, {-1, -1}}, 3},    // x = 157 is column 3
                      ProbeCase{200, {{7, 2}, {7, 4}, {-1, -1}}, -1}),
    testsupport::NamedByValue());  // probes 195..205 all in column 3

TEST_F(ShotTest, IndestructibleBrickStopsTheShot) {
  placeBrick(5, 5, Indestructible);
  fireFrom(282, 1);
  while (shot.getState() == ShotState::Flying) shot.update();
  EXPECT_EQ(brick(5, 5)->getType(), Indestructible);
  EXPECT_EQ(shotsInFlight, 0);
}

// Row 0 spans y 100 to 129: the top probe first enters it at y = 133 - 5.
TEST_F(ShotTest, TopRowIsReachedByTheTopProbe) {
  placeBrick(0, 5, Soft1);
  fireFrom(282, 76);
  EXPECT_EQ(shot.getY(), 139.0);
  EXPECT_EQ(brick(0, 5)->getType(), Soft1);
  shot.update();
  EXPECT_EQ(brick(0, 5)->getType(), EmptyCell);
  EXPECT_EQ(shot.getState(), ShotState::Ready);
}

TEST_F(ShotTest, DisarmingStopsAFlyingShotAtOnce) {
  placeBrick(7, 5, Soft1);
  fireFrom(282, 40);
  shot.disarm();
  EXPECT_EQ(shot.getState(), ShotState::Off);
  EXPECT_EQ(shotsInFlight, 1);  // the game clears its count itself
  const double y = shot.getY();
  for (int pass = 0; pass < 10; ++pass) shot.update();
  EXPECT_EQ(shot.getY(), y);
  EXPECT_EQ(brick(7, 5)->getType(), Soft1);
  expectRect(shot.getUpdateRect(), 0, 0, 0, 0);
}

}  // namespace
