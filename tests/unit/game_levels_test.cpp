// Building a game and its levels: the counters, the ten built-in levels in
// the grids, and the objects of one level never outliving it.
#include <gtest/gtest.h>

#include <set>

#include "game/level_cells.h"
#include "game/level_table.h"
#include "game_on_display.h"
#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/capsule_table.h"
#include "objects/grids.h"

using testsupport::PlayedGame;

namespace {

// Builds games on a test display, moves them through their levels with key presses, and checks the
// counters, the printed lines and the two global grids. The constructor fills the grids with level
// 0, clearLevel goes one level further, and destroying the game sets the cells back to null.
// Capsules are counted by following the grid pointers, so a game must be alive and its cells
// filled. The level table and the two makers of bricks and capsules are also tested directly,
// without a game.
int capsulesInGrid() {
  int count = 0;
  for (const Capsule* capsule : capsuleGrid) count += capsule->getKind() != NoCapsule;
  return count;
}

void expectEveryCellFilled(int level) {
  for (int cell = 0; cell < GRID_CELLS; ++cell) {
    ASSERT_NE(brickGrid[cell], nullptr) << "level " << level << " cell " << cell;
    ASSERT_NE(capsuleGrid[cell], nullptr) << "level " << level << " cell " << cell;
  }
}

// The next level is built as play builds it: N, then Space on its screen.
void clearLevel(PlayedGame& game) {
  testsupport::pushKey(SDLK_n);
  ASSERT_EQ(game->playPass(false), Outcome::GoOn);
  testsupport::pushKey(SDLK_SPACE);
  ASSERT_EQ(game->playPass(false), Outcome::GoOn);
}

TEST(GameConstruction, StartsWithTheGivenLivesAndSpeedAndEveryOtherCounterAtZero) {
  PlayedGame game(5, 1.5);
  EXPECT_EQ(game->getLives(), 5);
  EXPECT_DOUBLE_EQ(game->getBallSpeed(), 6.0);
  EXPECT_DOUBLE_EQ(game->getSpeedFactor(), 1.5);
  // The constructor has already built level 0, so its 72 breakable bricks are counted before
  // start() is called.
  EXPECT_EQ(game->getBricksLeft(), 72);
  EXPECT_EQ(game->getScore(), 0);
  EXPECT_EQ(game->getShownScore(), 0);
  EXPECT_EQ(game->getBallsInPlay(), 0);
  EXPECT_EQ(game->getLevel(), 0);
  EXPECT_EQ(game->getShotsInFlight(), 0);
  EXPECT_FALSE(game->getShootingOn());
  EXPECT_EQ(game->getShootingTimer(), 0);
  for (int index = 0; index < BALL_COUNT; ++index)
    EXPECT_EQ(game->getBall(index).getState(), BallState::Out);
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Off);
}

TEST(GameConstruction, ReportsEachMissingPictureAndEndsWithTheLoadingLine) {
  PlayedGame none;
  std::vector<std::string> lines = testsupport::lines(none.output);
  ASSERT_EQ(lines.size(), 19u);
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(lines[i], "Pbm dans le chargement d'image");
  EXPECT_EQ(lines.back(), "Chargement des images du jeu effectué.");
}

TEST(GameConstruction, WithEveryPictureInPlacePrintsOnlyTheLoadingLine) {
  PlayedGame game(3, 1.0, [](testsupport::TempWorkDir& dir) { dir.copyAllPictures(); });
  EXPECT_EQ(game.output, "Chargement des images du jeu effectué.\n");
  // The committed art draws the first row of bricks.
  testsupport::passOn(*game);
  EXPECT_NE(testsupport::pixelAt(game->getScreen(), 32, 115), 0);
}

TEST(GameConstruction, LeavesTheScreenBlack) {
  testsupport::TempWorkDir dir;
  testsupport::Display display;
  SDL_Surface* screen = display.screen();
  // The screen is filled with white first, so that black pixels can only come from the
  // constructor.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  testing::internal::CaptureStdout();
  Game game(screen, 3, 1.0);
  testing::internal::GetCapturedStdout();
  const Uint16* pixels = static_cast<const Uint16*>(screen->pixels);
  // A sample, not the whole screen: on 800 x 600 pixels, steps of 997 give 482 checks, and each
  // step moves on one row and 197 columns, so the samples do not stay in one column.
  for (int i = 0; i < screen->w * screen->h; i += 997) ASSERT_EQ(pixels[i], 0) << "pixel " << i;
}

TEST(GameStart, PrintsItsMessageAndPutsBallZeroAloneIntoPlay) {
  PlayedGame game;
  testing::internal::CaptureStdout();
  game->start();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Le jeu est lancé\n");
  EXPECT_EQ(game->getBallsInPlay(), 1);
  EXPECT_EQ(game->getBall(0).getState(), BallState::Respawn);
  for (int index = 1; index < BALL_COUNT; ++index)
    EXPECT_EQ(game->getBall(index).getState(), BallState::Out);
  // One pass takes the ball from Respawn to Resting; start() alone leaves it in Respawn.
  testsupport::passOn(*game);
  EXPECT_EQ(game->getBall(0).getState(), BallState::Resting);
}

// The counts are an independent reference, taken from the built-in levels
// by hand, not computed from the level table.
TEST(GameLevels, EachLevelCountsItsBreakableBricksAndFillsEveryCell) {
  const int bricksLeft[LEVEL_COUNT] = {72, 72, 72, 62, 80, 46, 40, 44, 50, 84};
  const int capsules[LEVEL_COUNT] = {23, 36, 0, 0, 0, 0, 0, 0, 0, 0};
  PlayedGame game;
  game->start();
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    // Level 0 stands from the construction, so the first round must not move on.
    if (level > 0) clearLevel(game);
    // The level is checked before its counts, since a missed step would compare them with another
    // level's entries.
    ASSERT_EQ(game->getLevel(), level);
    EXPECT_EQ(game->getBricksLeft(), bricksLeft[level]) << "level " << level;
    expectEveryCellFilled(level);
    EXPECT_EQ(capsulesInGrid(), capsules[level]) << "level " << level;
  }
}

TEST(GameLevels, EveryCapsuleSitsUnderABreakableBrickOfItsOwnCell) {
  PlayedGame game;
  game->start();
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    if (level > 0) clearLevel(game);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
      const Capsule* capsule = capsuleGrid[cell];
      if (capsule->getKind() == NoCapsule) continue;
      int type = brickGrid[cell]->getType();
      // A brick that breaks sets the capsule of its cell falling, so a capsule belongs under a
      // brick that can be broken.
      EXPECT_TRUE(type >= Soft1 && type <= Precious3) << "level " << level << " cell " << cell;
      // Cells are numbered row by row: cell 95 is column 95 % 12 = 11 and row 95 / 12 = 7.
      EXPECT_EQ(capsule->getX(), cell % GRID_COLUMNS * BRICK_WIDTH + CAPSULE_OFFSET_X);
      EXPECT_EQ(capsule->getY(), cell / GRID_COLUMNS * BRICK_HEIGHT + CAPSULE_OFFSET_Y);
      EXPECT_EQ(capsule->getIsBonus(), capsuleRow(capsule->getKind())->isBonus);
    }
  }
}

TEST(GameLevels, TheTableHoldsTheBuiltInCharactersRowByRow) {
  LevelTable table;
  // Spot checks at the corners and edges of rows, where an off-by-one in the
  // layout would show: the characters are an independent reference, read
  // from the built-in levels by hand.
  EXPECT_EQ(table.brickCharAt(0, 0), 'g');
  // The cell comes first and the level second. Cells further down are written as row * 12 +
  // column, so 6 * 12 + 11 is the last cell of row 6.
  EXPECT_EQ(table.brickCharAt(95, 0), 'a');
  EXPECT_EQ(table.capsuleCharAt(0, 0), 'r');
  EXPECT_EQ(table.capsuleCharAt(2, 0), 's');
  EXPECT_EQ(table.capsuleCharAt(95, 1), '0');
  EXPECT_EQ(table.capsuleCharAt(94, 1), 't');
  EXPECT_EQ(table.brickCharAt(3 * 12, 1), 'j');
  EXPECT_EQ(table.brickCharAt(6 * 12 + 11, 6), 'j');
  EXPECT_EQ(table.brickCharAt(3 * 12 + 9, 6), 'i');
  EXPECT_EQ(table.brickCharAt(7 * 12 + 11, 9), 'a');
  EXPECT_EQ(table.brickCharAt(5 * 12 + 3, 9), 'i');
  // Agrees with the zero capsule counts expected above for the levels from 2 on.
  for (int level = 2; level < LEVEL_COUNT; ++level) {
    for (int cell = 0; cell < GRID_CELLS; ++cell) ASSERT_EQ(table.capsuleCharAt(cell, level), '0');
  }
  int indestructible = 0;
  for (int cell = 0; cell < GRID_CELLS; ++cell) indestructible += table.brickCharAt(cell, 6) == 'j';
  // With the 40 breakable bricks counted for level 6, 37 indestructible ones fill 77 of the 96
  // cells and leave 19 empty.
  EXPECT_EQ(indestructible, 37);
}

TEST(GameLevels, ANewLevelLeavesNoObjectOfThePreviousOneInTheGrids) {
  PlayedGame game;
  game->start();
  // Break the brick of cell 0 (its capsule starts falling), then go on to
  // the next level: the cell must hold that level's brick and a waiting
  // capsule.
  brickGrid[0]->hit();
  // A single hit breaks this brick. Both checks make sure cell 0 really has changed, or the checks
  // after the next level would prove nothing.
  ASSERT_EQ(brickGrid[0]->getType(), EmptyCell);
  ASSERT_EQ(capsuleGrid[0]->getState(), CapsuleState::Falling);
  clearLevel(game);
  EXPECT_EQ(brickGrid[0]->getType(), Precious2);
  EXPECT_EQ(capsuleGrid[0]->getState(), CapsuleState::Waiting);
  EXPECT_EQ(capsuleGrid[0]->getKind(), ExtraLife);
  // A counter not reset would show the 72 new bricks on top of those left standing in level 0.
  EXPECT_EQ(game->getBricksLeft(), 72) << "the new level counts from zero";
  // A set keeps equal pointers once, so 96 bricks and 96 capsules give 192 entries only if no two
  // cells share an object.
  std::set<const void*> current(brickGrid, brickGrid + GRID_CELLS);
  current.insert(capsuleGrid, capsuleGrid + GRID_CELLS);
  EXPECT_EQ(current.size(), 2u * GRID_CELLS) << "no object shared between cells";
}

TEST(GameLevels, DestroyingAGameEmptiesTheGridsAndASecondGameFillsThemAnew) {
  testsupport::TempWorkDir dir;
  testsupport::Display display;
  testing::internal::CaptureStdout();
  for (int round = 0; round < 2; ++round) {
    {
      // The inner block ends the game while the display still lives, so the grids can be looked at
      // after its destructor has run. The second round shows that emptied grids can be filled
      // again.
      Game game(display.screen(), 3, 1.0);
      expectEveryCellFilled(0);
      EXPECT_EQ(game.getBricksLeft(), 72);
    }
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
      ASSERT_EQ(brickGrid[cell], nullptr);
      ASSERT_EQ(capsuleGrid[cell], nullptr);
    }
  }
  testing::internal::GetCapturedStdout();
}

TEST(LevelCells, MapsEveryCharacterOfTheAlphabetAndReportsAnyOther) {
  int counted = 0;
  // The bricks' letters, an independent reference: 0 and a to j are the
  // types 0 to 10.
  const std::string bricks = "0abcdefghij";
  for (size_t type = 0; type < bricks.size(); ++type) {
    // Row 7 and column 11 name the last cell, 7 * 12 + 11 = 95. The maker adds to counted itself,
    // and the caller owns the brick and deletes it.
    Brick* brick = makeBrick(bricks[type], GridCell{7, 11}, counted);
    EXPECT_EQ(brick->getType(), int(type));
    SDL_Rect place = brick->getScreenRect();
    EXPECT_EQ(place.x, 557);
    EXPECT_EQ(place.y, 310);
    delete brick;
  }
  // Of the 11 letters, 0 and j add nothing, which leaves 9. Deleting the bricks has not lowered
  // the count.
  EXPECT_EQ(counted, 9) << "only a to i are counted";
  // The level alphabet names the kinds in their order after the bricks' j.
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    // Kinds are numbered from 0 in the order of their letters, so 'r', seven after 'k', must be
    // kind 7.
    EXPECT_EQ(row.letter, 'k' + int(row.kind)) << row.legend;
    Capsule* capsule = makeCapsule(row.letter, GridCell{0, 0});
    EXPECT_EQ(capsule->getKind(), row.kind);
    EXPECT_EQ(capsule->getIsBonus(), row.isBonus);
    delete capsule;
  }
  // Ties the alphabet's end to the table's size: a letter added at the end without a row, or a row
  // without its letter, fails here.
  EXPECT_EQ(std::string(LEVEL_ALPHABET).back(), 'k' + int(std::size(CAPSULE_TABLE)) - 1)
      << "every letter of the alphabet after j names a kind";
  Capsule* none = makeCapsule('0', GridCell{0, 0});
  EXPECT_EQ(none->getKind(), NoCapsule);
  delete none;

  testing::internal::CaptureStdout();
  // Each maker gets a letter from the other's part of the alphabet. The brick is made first
  // because the expected output lists its message first.
  Brick* badBrick = makeBrick('k', GridCell{0, 0}, counted);
  Capsule* badCapsule = makeCapsule('a', GridCell{0, 0});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Problème dans le tableau de brique de niveau\n"
            "Problème dans le tableau de bonus de niveau\n");
  // The cell still holds an object, an empty one.
  EXPECT_EQ(badBrick->getType(), EmptyCell);
  EXPECT_EQ(badCapsule->getKind(), NoCapsule);
  // A refused letter adds nothing to the count of breakable bricks, which stays at 9.
  EXPECT_EQ(counted, 9);
  delete badBrick;
  delete badCapsule;
}

}  // namespace
