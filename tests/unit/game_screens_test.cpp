// The end of a level and of a game: the level and defeat tests, N, the
// reset between levels and the three waiting screens with their keys.
#include <gtest/gtest.h>

#include "case_names.h"
#include "game_on_display.h"
#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/grids.h"

using testsupport::aimBall;
using testsupport::passOn;
using testsupport::PlayedGame;
using testsupport::pushKey;

namespace {

// Each waiting screen in its own colour, so a test can tell which one shows.
void screenPictures(testsupport::TempWorkDir& dir) {
  // Each channel is either 0 or 255, so the colours stay distinct on a 16-bit display. The
  // pictures are passed in as the prepare step because they must be on disk before the game is
  // built.
  testsupport::writeSolidPicture(dir, "PassageNiveau.jpg", 800, 600, 0, 0, 255);
  testsupport::writeSolidPicture(dir, "Gagne.jpg", 800, 600, 0, 255, 0);
  testsupport::writeSolidPicture(dir, "Perdu.jpg", 800, 600, 255, 0, 0);
  testsupport::writeSolidPicture(dir, "Pause.jpg", 400, 200, 255, 255, 0);
}

// A game already started and one pass into play, with the screen pictures in place. Tests drive it
// pass by pass and read which screen is up from a single pixel.
struct ScreensGame : PlayedGame {
  explicit ScreensGame(int lives = 3, double factor = 1.0)
      : PlayedGame(lives, factor, screenPictures) {
    // Captured and thrown away, so that what start and the first pass print stays out of the test
    // log.
    testing::internal::CaptureStdout();
    game->start();
    game->playPass(false);
    testing::internal::GetCapturedStdout();
  }
  // The middle of the 800 by 600 display, a point every one of the four pictures covers, the
  // smaller pause picture included.
  Uint32 shown() { return testsupport::pixelAt(game->getScreen(), 400, 300); }
  Uint16 colour(Uint8 r, Uint8 g, Uint8 b) {
    return testsupport::displayColour(game->getScreen(), r, g, b);
  }
  // N, then the level test of the next pass with Space waiting for its screen.
  void skipLevel() {
    // Two passes are needed: the first takes N and brings the brick count to 0, the second finds
    // the count at its level test and opens the screen. Space must be queued before that second
    // pass, and since the screen takes it at once, no turn of the driver is counted.
    pushKey(SDLK_n);
    passOn(*game);
    pushKey(SDLK_SPACE);
    passOn(*game);
  }
};

// Ball 0, the only ball in play, drops past the paddle in the next pass.
void loseBall(Game& game) { aimBall(game, 0, 500, 586, 0, 1); }

TEST(NextLevel, NOnAMiddleLevelShowsTheNextLevelScreenUntilSpace) {
  ScreensGame game;
  pushKey(SDLK_n);
  passOn(*game);
  EXPECT_EQ(game->getBricksLeft(), 0);
  // The pass that reads N only empties the count; the level moves on in the following pass.
  EXPECT_EQ(game->getLevel(), 0) << "cleared at the next pass's test";
  // Other keys and the mouse leave the screen up; Space ends it.
  game.driver.onTurn = [&game](int turn) {
    EXPECT_EQ(game.shown(), game.colour(0, 0, 255)) << "turn " << turn;
    // Input pushed at the end of one turn is read in the next, so the colour check of turn 2 shows
    // that Escape and the click were ignored, and that of turn 3 does the same for the A key.
    if (turn == 1) {
      pushKey(SDLK_ESCAPE);
      testsupport::pushButton(0, 0);
    }
    if (turn == 2) pushKey(SDLK_a);
    if (turn == 3) pushKey(SDLK_SPACE);
  };
  passOn(*game);
  // Space is pushed as turn 3 ends and read in a fourth turn, which leaves before ending; the
  // count therefore stays at 3.
  EXPECT_EQ(game.driver.turns(), 3);
  EXPECT_EQ(game->getLevel(), 1);
  EXPECT_EQ(game->getBricksLeft(), 72);
  EXPECT_EQ(game.shown(), game.colour(0, 0, 0)) << "the screen is cleared after Space";
}

TEST(NextLevel, NOnTheLastLevelShowsTheVictoryScreenUntilEscape) {
  ScreensGame game;
  // Levels count from 0, so LEVEL_COUNT - 1 skips reach the last one, level 9.
  for (int level = 1; level < LEVEL_COUNT; ++level) game.skipLevel();
  ASSERT_EQ(game->getLevel(), 9);
  ASSERT_EQ(game->getBricksLeft(), 84);
  // Must still be 0 here, because the hook below picks its key by turn number.
  ASSERT_EQ(game.driver.turns(), 0);
  pushKey(SDLK_n);
  passOn(*game);
  game.driver.onTurn = [&game](int turn) {
    EXPECT_EQ(game.shown(), game.colour(0, 255, 0));
    if (turn == 1) pushKey(SDLK_SPACE);
    if (turn == 2) pushKey(SDLK_ESCAPE);
  };
  // Called directly rather than through passOn, which fails the test when a pass does not go on.
  EXPECT_EQ(game->playPass(false), Outcome::BackToMenu);
  EXPECT_EQ(game.driver.turns(), 2);
  EXPECT_EQ(game->getLevel(), 9);
  EXPECT_EQ(game.shown(), game.colour(0, 0, 0));
  EXPECT_TRUE(testsupport::cursorShown());
  EXPECT_FALSE(testsupport::inputGrabbed());
}

TEST(NextLevel, NJustBeforeABallDestroysABrickStillEndsTheLevel) {
  ScreensGame game;
  pushKey(SDLK_n);
  passOn(*game);
  // In the next pass a ball breaks a brick before the level test: -1 left.
  aimBall(*game, 1, 132, 345, 0, -1);
  pushKey(SDLK_SPACE);
  passOn(*game);
  EXPECT_EQ(game->getLevel(), 1);
  EXPECT_EQ(game->getBricksLeft(), 72) << "the new level counts from zero";
  // Proves that the brick really was hit, and so that the level test met a count below zero rather
  // than exactly 0.
  EXPECT_EQ(game->getScore(), 100);
}

TEST(NextLevel, TheResetKeepsScoreLivesAndReversalAndEndsEverythingElse) {
  ScreensGame game(3, FACTOR_SLOW);
  // Each capsule changes something checked after the reset: the score goes to 10000, the lives
  // from 3 to 4, and the rest touch the paddle, the balls or the shots.
  game->giveCapsule(Points10000);
  game->giveCapsule(ExtraLife);
  game->giveCapsule(ReversedControls);
  game->giveCapsule(WiderPaddle);
  game->giveCapsule(FasterBalls);
  game->giveCapsule(ExtraBall);
  game->giveCapsule(ShootingPaddle);
  testsupport::pushButton(0, 0);
  capsuleGrid[0]->release();
  testsupport::pushMotion(0, 0, -100);
  for (int pass = 0; pass < 10; ++pass) passOn(*game);
  // The shown score climbs 100 a pass towards the real one: ten passes give 1000, and the two
  // passes of skipLevel bring it to 1200.
  ASSERT_EQ(game->getShownScore(), 1000);
  game.skipLevel();

  EXPECT_EQ(game->getLevel(), 1);
  EXPECT_EQ(game->getScore(), 10000);
  EXPECT_EQ(game->getShownScore(), 1200) << "counting on over the two passes, not reset";
  EXPECT_EQ(game->getLives(), 4);
  EXPECT_EQ(game->getPaddle().getDirection(), PaddleDirection::Reversed);
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), FIELD_MIDDLE);
  EXPECT_EQ(game->getPaddle().getWidth(), PADDLE_NORMAL);
  EXPECT_FALSE(game->getPaddle().isShooting());
  EXPECT_EQ(game->getBall(0).getState(), BallState::Resting);
  EXPECT_DOUBLE_EQ(game->getBall(0).getX(), FIELD_MIDDLE);
  EXPECT_DOUBLE_EQ(game->getBall(0).getY(), BALL_REST_Y);
  // Ball 0 is the one put back on the paddle, so the check for balls out of play starts at 1.
  for (int index = 1; index < BALL_COUNT; ++index)
    EXPECT_EQ(game->getBall(index).getState(), BallState::Out);
  EXPECT_EQ(game->getBallsInPlay(), 1);
  // The gain from the FasterBalls capsule is gone, but the factor the game was built with is a
  // setting and still scales the base speed of 4.
  EXPECT_DOUBLE_EQ(game->getBallSpeed(), 4 * FACTOR_SLOW);
  EXPECT_FALSE(game->getShootingOn());
  EXPECT_EQ(game->getShotsInFlight(), 0);
  for (int index = 0; index < SHOT_COUNT; ++index)
    EXPECT_EQ(game->getShot(index).getState(), ShotState::Off);
  // Every cell is dereferenced, so the grid must be completely filled again once the new level is
  // set up.
  for (const Capsule* capsule : capsuleGrid) EXPECT_NE(capsule->getState(), CapsuleState::Falling);
}

TEST(GameLost, TheLastLifeLostShowsTheDefeatScreenInTheSamePassUntilEscape) {
  ScreensGame game(1);
  loseBall(*game);
  // Lives are already 0 while the screen waits. Space and P, pushed in turn 1, must neither end it
  // nor open the pause, which the colour check of turn 2 confirms.
  game.driver.onTurn = [&game](int turn) {
    EXPECT_EQ(game.shown(), game.colour(255, 0, 0));
    EXPECT_EQ(game->getLives(), 0);
    if (turn == 1) {
      pushKey(SDLK_SPACE);
      pushKey(SDLK_p);
    }
    if (turn == 2) pushKey(SDLK_ESCAPE);
  };
  EXPECT_EQ(game->playPass(false), Outcome::BackToMenu);
  EXPECT_EQ(game.driver.turns(), 2);
  EXPECT_EQ(game.shown(), game.colour(0, 0, 0));
  EXPECT_TRUE(testsupport::cursorShown());
  EXPECT_FALSE(testsupport::inputGrabbed());
}

TEST(GameLost, ALifeLostWithLivesLeftGoesOn) {
  ScreensGame game(2);
  loseBall(*game);
  passOn(*game);
  EXPECT_EQ(game->getLives(), 1);
  // A ball waiting to respawn still counts as in play.
  EXPECT_EQ(game->getBallsInPlay(), 1);
  EXPECT_EQ(game->getBall(0).getState(), BallState::Respawn);
  // No turn ended, so no waiting screen held up the pass.
  EXPECT_EQ(game.driver.turns(), 0);
}

TEST(GameLost, LevelClearedAndLastLifeLostInOnePassShowTheNextLevelThenDefeat) {
  ScreensGame game(1);
  // N empties the level in this pass and the ball is aimed afterwards, so the next pass meets both
  // the cleared level and the lost last life.
  pushKey(SDLK_n);
  passOn(*game);
  loseBall(*game);
  // Both keys queued now would both go to the first screen.
  pushKey(SDLK_SPACE);
  std::vector<Uint32> seen;
  // The hook records only turns that end. The next-level screen takes the queued Space without
  // ending one, so the first colour recorded is that of the defeat screen, which Escape then
  // closes.
  game.driver.onTurn = [&game, &seen](int) {
    seen.push_back(game.shown());
    pushKey(SDLK_ESCAPE);
  };
  EXPECT_EQ(game->playPass(false), Outcome::BackToMenu);
  EXPECT_EQ(game->getLevel(), 1) << "the next level was set up first";
  EXPECT_EQ(game->getBricksLeft(), 72);
  EXPECT_EQ(game->getLives(), 0);
  // An ASSERT, since reading seen[0] below needs at least one entry.
  ASSERT_EQ(seen.size(), 1u) << "Space ended the next-level screen in its first turn";
  EXPECT_EQ(seen[0], game.colour(255, 0, 0));
}

TEST(WaitingScreens, AMissingPictureKeepsWhatTheDisplayShowedAndStillWaits) {
  // Built without the prepare step of ScreensGame, so none of the coloured pictures is written.
  PlayedGame game(1);
  game->start();
  passOn(*game);
  SDL_Surface* screen = game->getScreen();
  // Read before the losing pass, as the reference for what must stay on the display.
  Uint32 before = testsupport::pixelAt(screen, 400, 300);
  loseBall(*game);
  game.driver.onTurn = [&](int turn) {
    EXPECT_EQ(testsupport::pixelAt(screen, 400, 300), before);
    // Escape comes only in turn 3, so the count of 3 below shows that the screen waited without
    // its picture.
    if (turn == 3) pushKey(SDLK_ESCAPE);
  };
  EXPECT_EQ(game->playPass(false), Outcome::BackToMenu);
  EXPECT_EQ(game.driver.turns(), 3);
}

// A close request on the pause and the waiting screens ends the program as
// in play, and wins over the screen's key taken in the same turn: come in the
// screen's first turn, or queued before the pass that opens the screen (which
// then takes them in its first turn, ending no turn).
enum class Waiting { Pause, NextLevel, Victory, Defeat };
// Events are taken in the order they were queued. KeyThenClose is the telling case: the key that
// ends the screen comes first, yet the close behind it must still decide the outcome.
enum class Order { CloseAlone, KeyThenClose, CloseThenKey };
enum class When { InItsFirstTurn, QueuedBefore };

struct CloseCase {
  Waiting screen;
  Order order;
  When when;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
  // These three arrays are indexed by enumerator value, so they must keep the order of the enums
  // and grow with them.
  const char* screens[] = {"pause", "next level", "victory", "defeat"};
  const char* orders[] = {"close alone", "key then close", "close then key"};
  const char* whens[] = {"in its first turn", "queued before"};
  *out << screens[int(c.screen)] << ", " << orders[int(c.order)] << ", " << whens[int(c.when)];
}

// Holds no game of its own, because the number of lives to build one with depends on the case.
class CloseOnWaiting : public testing::TestWithParam<CloseCase> {};

// Queues what makes the next pass open the screen; gives the screen's key.
SDLKey openNext(ScreensGame& game, Waiting screen) {
  // Expects a game on level 0, and for Defeat one with a single life. Whatever passes are needed
  // beforehand run here; the pass that opens the screen is left to the caller. For the pause the
  // same P both opens and ends it.
  switch (screen) {
    case Waiting::Pause: pushKey(SDLK_p); return SDLK_p;
    case Waiting::NextLevel:
      pushKey(SDLK_n);
      passOn(*game);
      return SDLK_SPACE;
    case Waiting::Victory:
      for (int level = 1; level < LEVEL_COUNT; ++level) game.skipLevel();
      pushKey(SDLK_n);
      passOn(*game);
      return SDLK_ESCAPE;
    case Waiting::Defeat: loseBall(*game); return SDLK_ESCAPE;
  }
  // Reached only by a value outside the enum; each case above returns.
  return SDLK_UNKNOWN;
}

// The colour each screen's picture shows at the screen's middle.
Uint16 pictureColour(ScreensGame& game, Waiting screen) {
  // Must match the colours written by screenPictures.
  switch (screen) {
    case Waiting::Pause: return game.colour(255, 255, 0);
    case Waiting::NextLevel: return game.colour(0, 0, 255);
    case Waiting::Victory: return game.colour(0, 255, 0);
    case Waiting::Defeat: return game.colour(255, 0, 0);
  }
  return 0;
}

void pushCloseAndKey(Order order, SDLKey key) {
  // At most one of the two conditions holds, and for CloseAlone neither does, so the key is not
  // pushed at all.
  if (order == Order::KeyThenClose) pushKey(key);
  testsupport::pushQuit();
  if (order == Order::CloseThenKey) pushKey(key);
}

TEST_P(CloseOnWaiting, EndsTheProgramWithTheMouseGivenBack) {
  const CloseCase& c = GetParam();
  // Defeat needs the one lost ball to cost the last life; with 3 lives the game would go on.
  ScreensGame game(c.screen == Waiting::Defeat ? 1 : 3);
  SDLKey key = openNext(game, c.screen);
  // These land behind anything openNext queued: for the pause with CloseThenKey the queue is P,
  // close, P.
  if (c.when == When::QueuedBefore) pushCloseAndKey(c.order, key);
  game.driver.onTurn = [&](int turn) {
    if (turn == 1 && c.when == When::InItsFirstTurn) pushCloseAndKey(c.order, key);
  };
  EXPECT_EQ(game->playPass(0), Outcome::Quit);
  // Events pushed as turn 1 ends are read in turn 2, which quits before ending, hence 1. Events
  // queued before the pass are read in the first turn, hence 0.
  EXPECT_EQ(game.driver.turns(), c.when == When::InItsFirstTurn ? 1 : 0);
  // Unlike leaving by the screen's key, which clears the display to black, a close leaves the
  // picture up.
  EXPECT_EQ(game.shown(), pictureColour(game, c.screen)) << "the screen stays as it was";
  EXPECT_TRUE(testsupport::cursorShown());
  EXPECT_FALSE(testsupport::inputGrabbed());
  SDL_Event event;
  // With CloseThenKey this shows that the key behind the close was taken from the queue too.
  EXPECT_EQ(SDL_PollEvent(&event), 0) << "the screen took every event";
}

// A selection, not every combination: each screen gets at least the key before the close in its
// first turn, and the close before the key queued beforehand.
INSTANTIATE_TEST_SUITE_P(
    Screens, CloseOnWaiting,
    testing::Values(CloseCase{Waiting::Pause, Order::CloseAlone, When::InItsFirstTurn},
                    CloseCase{Waiting::Pause, Order::KeyThenClose, When::InItsFirstTurn},
                    CloseCase{Waiting::Pause, Order::CloseThenKey, When::InItsFirstTurn},
                    CloseCase{Waiting::Pause, Order::CloseThenKey, When::QueuedBefore},
                    CloseCase{Waiting::NextLevel, Order::CloseAlone, When::InItsFirstTurn},
                    CloseCase{Waiting::NextLevel, Order::KeyThenClose, When::InItsFirstTurn},
                    CloseCase{Waiting::NextLevel, Order::CloseThenKey, When::QueuedBefore},
                    CloseCase{Waiting::Victory, Order::KeyThenClose, When::InItsFirstTurn},
                    CloseCase{Waiting::Victory, Order::CloseThenKey, When::QueuedBefore},
                    CloseCase{Waiting::Defeat, Order::CloseAlone, When::InItsFirstTurn},
                    CloseCase{Waiting::Defeat, Order::KeyThenClose, When::InItsFirstTurn},
                    CloseCase{Waiting::Defeat, Order::CloseThenKey, When::QueuedBefore}),
    testsupport::NamedByValue());

}  // namespace
