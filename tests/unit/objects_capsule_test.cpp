// Capsules: their places and sheet cells, the fall and its loss below the
// paddle, and the catch window and bounds for each paddle width.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/constants.h"
#include "case_names.h"
#include "grid_fixture.h"
#include "objects/capsule_table.h"
#include "rect_checks.h"

namespace {

using testsupport::expectRect;

// Where each kind's picture lies, as the rules lay out the two sheets: an
// independent reference, written here rather than read from the capsule
// table, so that a row of the table with a wrong family or cell fails.
struct SheetPlace {
  CapsuleKind kind;
  bool isBonus;
  int sourceX;
};
const SheetPlace SHEET_LAYOUT[] = {
    {Points1000, true, 0},       {Points5000, true, 24},      {Points10000, true, 48},
    {ExtraLife, true, 72},       {WiderPaddle, true, 96},     {SlowerBalls, true, 120},
    {ExtraBall, true, 144},      {ShootingPaddle, true, 168}, {ReversedControls, false, 0},
    {NarrowerPaddle, false, 24}, {FasterBalls, false, 48}};

const SheetPlace* referencePlace(CapsuleKind kind) {
  for (const SheetPlace& place : SHEET_LAYOUT) {
    if (place.kind == kind) return &place;
  }
  return nullptr;
}

std::vector<CapsuleRow> tableRows() {
  return std::vector<CapsuleRow>(std::begin(CAPSULE_TABLE), std::end(CAPSULE_TABLE));
}

// Every kind of the table, made as a level makes it (its family from its
// row), shows its cell of its family's sheet.
class CapsuleSheetTest : public ::testing::TestWithParam<CapsuleRow> {};

TEST_P(CapsuleSheetTest, KindGivesItsCellInItsSheet) {
  const CapsuleRow& row = GetParam();
  const SheetPlace* place = referencePlace(row.kind);
  ASSERT_NE(place, nullptr) << "kind " << row.kind << " has no place in the reference layout";
  EXPECT_EQ(row.isBonus, place->isBonus) << "the row's family";
  const Capsule capsule(row.kind, row.isBonus, GridCell{0, 0});
  expectRect(capsule.getSourceRect(), place->sourceX, 0, 24, 15);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CapsuleSheetTest, ::testing::ValuesIn(tableRows()),
                         [](const testing::TestParamInfo<CapsuleRow>& row) {
                           return "kind" + std::to_string(int(row.param.kind));
                         });

// A row added to the table must not take another kind's letter, legend or
// picture, nor leave a hole in its sheet: each family's rows use the cells
// of its sheet from 0, each once.
TEST(CapsuleTableTest, EveryKindOnceWithALetterAndACellOfItsOwn) {
  std::set<char> letters;
  std::set<std::string> legends;
  std::set<int> cells[2];
  int expectedKind = 0;
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    EXPECT_EQ(int(row.kind), expectedKind++) << "rows in kind order";
    EXPECT_NE(std::string(LEVEL_ALPHABET).find(row.letter), std::string::npos) << row.letter;
    EXPECT_GT(row.letter, 'j') << "a brick's letter";
    EXPECT_TRUE(letters.insert(row.letter).second) << row.letter;
    EXPECT_TRUE(legends.insert(row.legend).second) << row.legend;
    EXPECT_TRUE(cells[row.isBonus].insert(row.cell).second) << row.legend;
    EXPECT_EQ(row.effect == CapsuleEffect::AddScore, row.points > 0) << row.legend;
  }
  for (const std::set<int>& family : cells) {
    EXPECT_FALSE(family.empty());
    EXPECT_EQ(*family.rbegin(), int(family.size()) - 1) << "a hole in a sheet";
  }
  EXPECT_EQ(capsuleRow(NoCapsule), nullptr);
  EXPECT_EQ(capsuleRowOf('0'), nullptr);
}

// The 24 by 15 picture sits 13 pixels right of and 7 below its cell's corner: row 2, column 5
// gives 257 + 13 = 270 and 160 + 7 = 167. The update rectangle starts 2 pixels higher and is 17
// high, so it also covers the place the capsule held before its last step.
TEST(CapsulePlaceTest, StartsInsideItsCell) {
  const struct {
    int row, column, x, y;
  } cases[] = {{0, 0, 20, 107}, {7, 11, 570, 317}, {2, 5, 270, 167}};
  for (const auto& c : cases) {
    const Capsule capsule(Points5000, true, GridCell{c.row, c.column});
    EXPECT_EQ(capsule.getState(), CapsuleState::Waiting);
    expectRect(capsule.getScreenRect(), c.x, c.y, 24, 15);
    expectRect(capsule.getUpdateRect(), c.x, c.y - 2, 24, 17);
  }
}

class CapsuleTest : public testsupport::GridFixture {
 protected:
  // Releases the capsule of a cell and lets it fall until its y reaches at
  // least the given value.
  Capsule* dropTo(int row, int column, int y) {
    Capsule* falling = placeCapsule(row, column, FasterBalls, false);
    // Without the release the capsule would stay waiting and the loop below would never end.
    // Starting heights are 107 plus 30 for each row, so they are odd, and steps of 2 land exactly
    // on an odd target such as 571.
    falling->release();
    while (falling->getY() < y) falling->fall();
    return falling;
  }
};

TEST_F(CapsuleTest, FallsTwoPixelsAPassAndIsLostBelowThePaddle) {
  Capsule* falling = placeCapsule(0, 3, SlowerBalls, true);
  falling->release();
  EXPECT_EQ(falling->getState(), CapsuleState::Falling);
  // From 107, 232 passes of 2 pixels give 571, and seven more give 585, the last height at which
  // the capsule is still falling.
  for (int pass = 0; pass < 232; ++pass) falling->fall();
  EXPECT_EQ(falling->getY(), 571);
  for (int pass = 0; pass < 7; ++pass) falling->fall();
  EXPECT_EQ(falling->getY(), 585);
  EXPECT_EQ(falling->getState(), CapsuleState::Falling);
  expectRect(falling->getUpdateRect(), 170, 583, 24, 17);

  paddle.moveTo(500);  // away from column 3
  EXPECT_EQ(falling->catchTest(), NoCapsule);
  // The pass after 585 does not move the capsule to 587 but ends it: the state becomes Over, the
  // kind is wiped and y stays.
  falling->fall();
  EXPECT_EQ(falling->getState(), CapsuleState::Over);
  EXPECT_EQ(falling->getKind(), NoCapsule);
  EXPECT_EQ(falling->getY(), 585);
  falling->fall();
  EXPECT_EQ(falling->getY(), 585);
  // A lost capsule still reports its place to the screen update.
  expectRect(falling->getUpdateRect(), 170, 583, 24, 17);

  // The paddle now stands right at the capsule, so only the capsule's own ended state can prevent
  // the catch.
  paddle.moveTo(falling->getX());
  EXPECT_EQ(falling->catchTest(), NoCapsule);
}

TEST_F(CapsuleTest, WaitingCapsulesDoNotFall) {
  Capsule* waiting = placeCapsule(2, 2, Points10000, true);
  Capsule* none = placeCapsule(2, 3, NoCapsule, true);
  // A cell without a capsule ignores release(), so it never enters the fall.
  none->release();
  EXPECT_EQ(none->getState(), CapsuleState::Waiting);
  // If either capsule moved, 300 passes would carry it 600 pixels, far beyond the loss height.
  for (int pass = 0; pass < 300; ++pass) {
    waiting->fall();
    none->fall();
  }
  EXPECT_EQ(waiting->getY(), 167);
  EXPECT_EQ(none->getY(), 167);
  EXPECT_EQ(none->getState(), CapsuleState::Waiting);
  expectRect(none->getUpdateRect(), 170, 165, 24, 17);
}

struct CatchCase {
  int width;
  double centre;
  bool caught;
};

void PrintTo(const CatchCase& c, std::ostream* out) {
  *out << "width " << c.width << " centre " << c.centre << (c.caught ? " caught" : " missed");
}

class CapsuleCatchTest : public CapsuleTest, public ::testing::WithParamInterface<CatchCase> {};

// The capsule of column 5 (x = 270) against paddles at their exact limits.
TEST_P(CapsuleCatchTest, CaughtWhenTheSpansTouch) {
  const CatchCase& c = GetParam();
  if (c.width == PADDLE_SMALL) paddle.shrink();
  if (c.width == PADDLE_LARGE) paddle.grow();
  paddle.moveTo(c.centre);
  // moveTo limits the centre, so this makes sure the case really tests the position it names;
  // otherwise the bounds below would prove nothing.
  ASSERT_EQ(paddle.getX(), c.centre);
  Capsule* falling = dropTo(7, 5, 571);
  ASSERT_EQ(falling->getX(), 270);
  EXPECT_EQ(falling->catchTest(), c.caught ? FasterBalls : NoCapsule);
  EXPECT_EQ(falling->getState(), c.caught ? CapsuleState::Over : CapsuleState::Falling);
  // The kind survives in both outcomes; it is the return value and the state that tell a catch
  // from a miss.
  EXPECT_EQ(falling->getKind(), FasterBalls);
}

// The capsule spans 270 to 294, and touching counts as caught. At width 75 the half is 37, so the
// centres run from 270 - 37 = 233 to 294 + 37 = 331; a tenth of a pixel further misses. Halves of
// 50 and 25 give the limits for the other widths.
INSTANTIATE_TEST_SUITE_P(Bounds, CapsuleCatchTest,
                         ::testing::Values(CatchCase{75, 233.0, true}, CatchCase{75, 232.9, false},
                                           CatchCase{75, 331.0, true}, CatchCase{75, 331.1, false},
                                           CatchCase{100, 220.0, true},
                                           CatchCase{100, 219.9, false},
                                           CatchCase{100, 344.0, true},
                                           CatchCase{100, 344.1, false}, CatchCase{50, 245.0, true},
                                           CatchCase{50, 244.9, false}, CatchCase{50, 319.0, true},
                                           CatchCase{50, 319.1, false}),
                         testsupport::NamedByValue());

TEST_F(CapsuleTest, CatchZoneRunsFrom571To585) {
  Capsule* falling = dropTo(7, 5, 569);
  paddle.moveTo(282);
  EXPECT_EQ(falling->catchTest(), NoCapsule);
  falling->fall();
  EXPECT_EQ(falling->getY(), 571);
  EXPECT_EQ(falling->catchTest(), FasterBalls);

  // At 585 a catch is still possible, but the next fall() would lose the capsule, so the catch has
  // to be tested before that step.
  Capsule* late = dropTo(7, 4, 585);
  paddle.moveTo(late->getX());
  EXPECT_EQ(late->catchTest(), FasterBalls);
}

TEST_F(CapsuleTest, CaughtCapsuleKeepsItsKindAndIsCaughtOnce) {
  Capsule* falling = dropTo(6, 1, 575);
  paddle.moveTo(falling->getX() + 12);
  EXPECT_EQ(falling->catchTest(), FasterBalls);
  EXPECT_EQ(falling->getState(), CapsuleState::Over);
  EXPECT_EQ(falling->getKind(), FasterBalls);
  // The kind is still readable after the catch, but a second test returns NoCapsule, so a caller
  // acting on the return value applies the effect once.
  EXPECT_EQ(falling->catchTest(), NoCapsule);
  const int y = falling->getY();
  falling->fall();
  EXPECT_EQ(falling->getY(), y);
}

}  // namespace
