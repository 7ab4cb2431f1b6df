// Bricks: the three families stepping down one type per hit, the destroying
// hit paying its points and releasing its cell's capsule, and the cells that
// never change.
#include <gtest/gtest.h>

#include <vector>

#include "base/constants.h"
#include "case_names.h"
#include "grid_fixture.h"

namespace {

// Checks a brick's type, strength, points, sheet cell and screen place against literal numbers,
// first on bricks built directly and then on bricks placed in a grid. The grid tests use
// GridFixture, where one hit() can be followed through the shared score, bricksLeft and the
// capsule of the same cell. Parameterised suites cover the plain cells and the step-down families,
// and single tests cover the cells that never change and the release of capsules. The last test
// turns screen points back into bricks through brickAt.
struct TypeCase {
  int type;
  int strength;
  int points;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TypeCase. The type alone tells the cases apart, since no two share it.
void PrintTo(const TypeCase& c, std::ostream* out) { *out << "type " << c.type; }

class BrickTypeTest : public ::testing::TestWithParam<TypeCase> {};

// The sheet is one row of 50 by 30 cells in type order, so the type alone fixes the source: type 5
// starts at x = 250.
TEST_P(BrickTypeTest, TypeGivesStrengthPointsAndSheetCell) {
  const TypeCase& c = GetParam();
  Brick brick(BrickType(c.type), GridCell{2, 5});
  EXPECT_EQ(brick.getType(), c.type);
  EXPECT_EQ(brick.getStrength(), c.strength);
  EXPECT_EQ(brick.getPoints(), c.points);
  const SDL_Rect source = brick.getSourceRect();
  EXPECT_EQ(source.x, 50 * c.type);
  EXPECT_EQ(source.y, 0);
  EXPECT_EQ(source.w, 50);
  EXPECT_EQ(source.h, 30);
}

// Strength is the number of hits a brick survives, so it runs 0, 1, 2 within each family of three.
// Type 0 has -1 and type 10 has 10, and both pay nothing.
INSTANTIATE_TEST_SUITE_P(AllTypes, BrickTypeTest,
                         ::testing::Values(TypeCase{0, -1, 0}, TypeCase{1, 0, 100},
                                           TypeCase{2, 1, 100}, TypeCase{3, 2, 100},
                                           TypeCase{4, 0, 500}, TypeCase{5, 1, 500},
                                           TypeCase{6, 2, 500}, TypeCase{7, 0, 1000},
                                           TypeCase{8, 1, 1000}, TypeCase{9, 2, 1000},
                                           TypeCase{10, 10, 0}),
                         testsupport::NamedByValue());

// The grid starts at (7, 100) with cells of 50 by 30; columns move x and rows move y. Row 3,
// column 4 gives 7 + 200 = 207 and 100 + 90 = 190. The other two cases are the first and the last
// cell.
TEST(BrickPlaceTest, ScreenRectFollowsTheCell) {
  const struct {
    int row, column, x, y;
  } cases[] = {{0, 0, 7, 100}, {7, 11, 557, 310}, {3, 4, 207, 190}};
  for (const auto& c : cases) {
    const SDL_Rect rect = Brick(Soft1, GridCell{c.row, c.column}).getScreenRect();
    EXPECT_EQ(rect.x, c.x);
    EXPECT_EQ(rect.y, c.y);
    EXPECT_EQ(rect.w, 50);
    EXPECT_EQ(rect.h, 30);
  }
}

struct FamilyCase {
  int type;
  std::vector<int> typesAfterHits;  // the last one is the destroying hit
  // Points for the whole brick, due once; the hits before the last pay nothing.
  int points;
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
  *out << "type " << c.type << " hits " << c.typesAfterHits.size();
}

// GridFixture is already a GoogleTest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class BrickFamilyTest : public testsupport::GridFixture,
                        public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(BrickFamilyTest, StepsDownAndPaysOnlyWhenDestroyed) {
  const FamilyCase& c = GetParam();
  Brick* target = placeBrick(4, 6, BrickType(c.type));
  placeCapsule(4, 6, ExtraBall, true);
  // The neighbour's capsule has to stay waiting through all the hits, which shows that a release
  // does not spill into the next column.
  placeCapsule(4, 7, ExtraLife, true);
  bricksLeft = 10;
  for (size_t i = 0; i < c.typesAfterHits.size(); ++i) {
    const bool last = i + 1 == c.typesAfterHits.size();
    target->hit();
    const int type = c.typesAfterHits[i];
    EXPECT_EQ(target->getType(), type);
    EXPECT_EQ(target->getSourceRect().x, 50 * type);
    // Counts the hits still survived within the family: type 5 gives 4 % 3 = 1, type 4 gives 0.
    // The destroying hit leaves type 0, whose strength is -1.
    EXPECT_EQ(target->getStrength(), last ? -1 : (type - 1) % 3);
    EXPECT_EQ(target->getPoints(), last ? 0 : c.points);
    // The full points reach the score although getPoints() is 0 after the same hit, so hit() has
    // to take the points before the brick loses them.
    EXPECT_EQ(score, last ? c.points : 0);
    EXPECT_EQ(bricksLeft, last ? 9 : 10);
    EXPECT_EQ(capsule(4, 6)->getState(), last ? CapsuleState::Falling : CapsuleState::Waiting);
  }
  EXPECT_EQ(capsule(4, 7)->getState(), CapsuleState::Waiting);

  // A destroyed brick is an empty cell and stays one.
  target->hit();
  EXPECT_EQ(target->getType(), EmptyCell);
  EXPECT_EQ(score, c.points);
  EXPECT_EQ(bricksLeft, 9);
}

// Each family ends in 0 and never runs on into the one below: Hard1 is type 4 and goes straight to
// 0, not to 3.
INSTANTIATE_TEST_SUITE_P(
    Families, BrickFamilyTest,
    ::testing::Values(FamilyCase{Soft1, {0}, 100}, FamilyCase{Soft2, {1, 0}, 100},
                      FamilyCase{Soft3, {2, 1, 0}, 100}, FamilyCase{Hard1, {0}, 500},
                      FamilyCase{Hard2, {4, 0}, 500}, FamilyCase{Hard3, {5, 4, 0}, 500},
                      FamilyCase{Precious1, {0}, 1000}, FamilyCase{Precious2, {7, 0}, 1000},
                      FamilyCase{Precious3, {8, 7, 0}, 1000}),
    testsupport::NamedByValue());

class BrickTest : public testsupport::GridFixture {};

TEST_F(BrickTest, IndestructibleAndEmptyCellsNeverChange) {
  for (BrickType type : {Indestructible, EmptyCell}) {
    Brick* target = placeBrick(0, 0, type);
    placeCapsule(0, 0, Points1000, true);
    const SDL_Rect before = target->getSourceRect();
    // Strength 10 is no countdown: after five hits it is still 10.
    for (int i = 0; i < 5; ++i) target->hit();
    EXPECT_EQ(target->getType(), type);
    EXPECT_EQ(target->getStrength(), type == Indestructible ? 10 : -1);
    EXPECT_EQ(target->getSourceRect().x, before.x);
    EXPECT_EQ(capsule(0, 0)->getState(), CapsuleState::Waiting);
  }
  EXPECT_EQ(score, 0);
  EXPECT_EQ(bricksLeft, 0);
}

TEST_F(BrickTest, DestroyedBrickLooksLikeAnEmptyCell) {
  Brick* destroyed = placeBrick(5, 5, Precious1);
  destroyed->hit();
  // A freshly built empty brick serves as the reference, so the two have to agree whatever numbers
  // an empty cell uses.
  const Brick empty(EmptyCell, GridCell{5, 5});
  EXPECT_EQ(destroyed->getType(), empty.getType());
  EXPECT_EQ(destroyed->getStrength(), empty.getStrength());
  EXPECT_EQ(destroyed->getPoints(), empty.getPoints());
  EXPECT_EQ(destroyed->getSourceRect().x, empty.getSourceRect().x);
}

TEST_F(BrickTest, CellWithoutCapsuleReleasesNothing) {
  Brick* target = placeBrick(7, 11, Soft1);
  target->hit();
  EXPECT_EQ(capsule(7, 11)->getState(), CapsuleState::Waiting);
  // The cell still has a capsule object, but of kind NoCapsule, and the destroying hit leaves it
  // waiting while the points are paid as usual.
  EXPECT_EQ(capsule(7, 11)->getKind(), NoCapsule);
  EXPECT_EQ(score, 100);
}

TEST_F(BrickTest, ReleasesTheCapsuleOfItsOwnCellOnly) {
  // Row and column are not interchangeable: cell (1, 2) is index 14, (2, 1) is 25.
  Brick* target = placeBrick(1, 2, Soft1);
  // Both capsules are of the same kind, so only their cells tell them apart.
  placeCapsule(1, 2, WiderPaddle, true);
  placeCapsule(2, 1, WiderPaddle, true);
  target->hit();
  EXPECT_EQ(capsule(1, 2)->getState(), CapsuleState::Falling);
  EXPECT_EQ(capsule(2, 1)->getState(), CapsuleState::Waiting);
}

// The probe Ball and Shot share: the grid's edges are exact, a point just
// outside them finds nothing, and only a standing brick is found.
TEST_F(BrickTest, BrickAtFindsTheStandingBrickOfTheCellOnly) {
  Brick* corner = placeBrick(0, 0, Soft1);
  Brick* last = placeBrick(7, 11, Indestructible);
  Brick* destroyed = placeBrick(3, 4, Soft1);
  destroyed->hit();
  struct Probe {
    double x;
    double y;
    Brick* found;
  };
  // The grid covers x from 7 up to but not including 607, and y from 100 up to but not including
  // 340. At x = 6.99 the offset is -0.01, which a plain division and truncation would turn into
  // column 0, so the edge has to be tested by itself. The points at 57 and 130 belong to the empty
  // neighbours of the corner, and (220, 200) lies in the destroyed brick's cell.
  const Probe probes[] = {
      {7.0, 100.0, corner},    {56.9, 129.9, corner},  {6.99, 100.0, nullptr},
      {7.0, 99.99, nullptr},   {606.9, 339.9, last},   {607.0, 339.0, nullptr},
      {606.0, 340.0, nullptr}, {57.0, 100.0, nullptr}, {7.0, 130.0, nullptr},
      {220.0, 200.0, nullptr},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(brickAt(probe.x, probe.y), probe.found) << probe.x << ", " << probe.y;
  }
}

}  // namespace
