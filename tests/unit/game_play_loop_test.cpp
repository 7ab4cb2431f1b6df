// The play loop and its input: one turn of the pacer per pass, the cursor
// and the input grab, Escape, the close request, the pause and the
// demonstration's autopilot.
#include <gtest/gtest.h>

#include "case_names.h"
#include "game_on_display.h"
#include "screen/display.h"
#include "screen/screen_saver.h"

using testsupport::activeEvent;
using testsupport::aimBall;
using testsupport::cursorShown;
using testsupport::inputGrabbed;
using testsupport::passOn;
using testsupport::PlayedGame;
using testsupport::pushKey;

namespace {

// Pause.jpg is written before the game is built, as a solid yellow block, so the pause tests can
// find the panel by its colour. The start and one pass are played here without using a turn of the
// driver, so turns() is still 0 when a test begins.
struct StartedGame : PlayedGame {
  StartedGame()
      : PlayedGame(3, 1.0, [](testsupport::TempWorkDir& workDir) {
          testsupport::writeSolidPicture(workDir, "Pause.jpg", 400, 200, 255, 255, 0);
        }) {
    // gtest allows one stdout capture at a time, so this one must end inside the constructor,
    // before a test can open its own.
    testing::internal::CaptureStdout();
    game->start();
    game->playPass(false);
    testing::internal::GetCapturedStdout();
  }
};

// SDL_PEEKEVENT copies an event and leaves it queued, so asking changes nothing. An error gives
// -1, which does not count as empty.
bool queueEmpty() {
  SDL_Event event;
  return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0;
}

TEST(PlayLoop, EndsOneTurnPerPassWithTheCursorHiddenAndTheInputGrabbed) {
  PlayedGame game;
  int turnsSeen = 0;
  // The hook runs inside run(), once a turn, and turns count from 1. What it pushes is handled in
  // the same pass, since the events come just after the turn.
  game.driver.onTurn = [&](int turn) {
    turnsSeen = turn;
    EXPECT_FALSE(cursorShown());
    EXPECT_TRUE(inputGrabbed());
    // The mouse moves the paddle by one pixel a pass.
    if (turn < 5) testsupport::pushMotion(0, 0, 1);
    // The fifth turn pushes Escape in place of a motion, so only turns 1 to 4 move the paddle:
    // four motions of one pixel give the FIELD_MIDDLE + 4 below.
    if (turn == 5) pushKey(SDLK_ESCAPE);
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(false), Outcome::BackToMenu);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Le jeu est lancé\n");
  EXPECT_EQ(turnsSeen, 5) << "five passes, each waiting for its turn just before its events";
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), FIELD_MIDDLE + 4);
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(inputGrabbed());
}

// The layer keeps full screen grabbed whatever SDL 1.2 is asked, and keeps
// that grab in the window full screen gives way to.
TEST(PlayLoop, InFullScreenHoldsThePointerInPlayOnlyAndTheWindowAfterItLetsItGo) {
  PlayedGame game;
  toggleFullScreen(game->getScreen());
  // Turn 1 belongs to play and asks for the pause, turn 2 to the pause, which its own P ends, and
  // turn 3 to play again, where Escape leaves. The early return keeps the checks for play away
  // from the paused turn.
  game.driver.onTurn = [&](int turn) {
    if (turn == 2) {
      EXPECT_TRUE(cursorShown());
      EXPECT_FALSE(inputGrabbed()) << "paused";
      pushKey(SDLK_p);
      return;
    }
    EXPECT_FALSE(cursorShown());
    EXPECT_TRUE(inputGrabbed());
    if (turn == 1) pushKey(SDLK_p);
    if (turn == 3) pushKey(SDLK_ESCAPE);
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(false), Outcome::BackToMenu);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(game.driver.turns(), 3);
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(inputGrabbed()) << "back on the menu in full screen";
  // Going back to the window is part of the test: the grab must stay released through the change
  // of mode, not just while full screen lasts.
  toggleFullScreen(game->getScreen());
  EXPECT_FALSE(inputGrabbed()) << "in the window after full screen";
}

// Held off while the balls move, where the player only watches; at work
// wherever the game waits for the player.
TEST(PlayLoop, HoldsTheScreenSaverOffInPlayAndLetsItWorkInThePauseAndTheWaitingScreens) {
  PlayedGame game;
  // Set to work first, so that finding it held off on turn 1 shows that the game did it and not
  // some earlier state.
  letScreenSaverWork(true);
  game.driver.onTurn = [&](int turn) {
    // Five turns alternate play and waiting: play until P, the pause until P, play until N, the
    // next level's screen until Space, then play until Escape.
    bool waiting = turn == 2 || turn == 4;  // the pause, the next level's screen
    EXPECT_EQ(screenSaverWorks(), waiting) << "turn " << turn;
    if (turn == 1) pushKey(SDLK_p);
    if (turn == 2) pushKey(SDLK_p);
    if (turn == 3) pushKey(SDLK_n);
    if (turn == 4) pushKey(SDLK_SPACE);
    if (turn == 5) pushKey(SDLK_ESCAPE);
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(false), Outcome::BackToMenu);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(game.driver.turns(), 5);
  EXPECT_TRUE(screenSaverWorks()) << "back on the menu";
}

TEST(PlayLoop, EscapeLeavesAtOnceWithTheScreenClearedAndLeavesTheRestQueued) {
  StartedGame game;
  pushKey(SDLK_ESCAPE);
  // Queued behind Escape, N would finish the level if the pass went on reading events. The
  // untouched 72 bricks and the queue that still holds an event show that it stopped.
  pushKey(SDLK_n);
  EXPECT_EQ(game->playPass(false), Outcome::BackToMenu);
  EXPECT_EQ(game->getBricksLeft(), 72) << "N after Escape was not handled";
  EXPECT_FALSE(queueEmpty());
  // This point lies in the brick area, rows 100 to 349, away from the borders and the side panel.
  EXPECT_EQ(testsupport::pixelAt(game->getScreen(), 400, 150), 0);
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(inputGrabbed());
  // The N was left queued on purpose, and is taken out here so that it does not outlive the test.
  testsupport::drainEvents();
}

TEST(PlayLoop, ACloseRequestEndsTheProgramWithTheCursorHiddenButTheInputFree) {
  PlayedGame game;
  game.driver.onTurn = [](int turn) {
    if (turn == 2) {
      testsupport::pushQuit();
      // As with Escape, the event behind the one that ends play must stay unread, so the level
      // keeps its 72 bricks.
      pushKey(SDLK_n);
    }
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(false), Outcome::Quit);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(game.driver.turns(), 2);
  EXPECT_EQ(game->getBricksLeft(), 72);
  EXPECT_FALSE(queueEmpty());
  // Unlike Escape, which shows the cursor again for the menu, a close request leaves it hidden.
  EXPECT_FALSE(cursorShown());
  EXPECT_FALSE(inputGrabbed());
  testsupport::drainEvents();
}

TEST(Pause, ShowsThePanelWithTheCursorAndDropsEverythingButP) {
  StartedGame game;
  SDL_Surface* screen = game->getScreen();
  Uint16 yellow = testsupport::displayColour(screen, 255, 255, 0);
  double paddleX = game->getPaddle().getX();
  pushKey(SDLK_p);
  // A single pass takes no turn of its own, so the turns seen here all belong to the pause that
  // the queued P opens.
  game.driver.onTurn = [&](int turn) {
    EXPECT_TRUE(cursorShown());
    EXPECT_FALSE(inputGrabbed());
    // The 400 by 200 panel covers x 100 to 499 and y 200 to 399. These two points are its opposite
    // corners, which checks its place and its size together.
    EXPECT_EQ(testsupport::pixelAt(screen, 100, 200), yellow);
    EXPECT_EQ(testsupport::pixelAt(screen, 499, 399), yellow);
    // The input to be dropped goes in on turn 1 and P only on turn 3, so turn 2 can show that
    // Escape, N, the button and the motion did not end the pause.
    if (turn == 1) {
      pushKey(SDLK_ESCAPE);
      pushKey(SDLK_n);
      testsupport::pushButton(0, 0);
      testsupport::pushMotion(0, 0, 50);
    }
    if (turn == 3) pushKey(SDLK_p);
  };
  passOn(*game);
  EXPECT_EQ(game.driver.turns(), 3);
  EXPECT_FALSE(cursorShown());
  EXPECT_TRUE(inputGrabbed());
  EXPECT_EQ(testsupport::pixelAt(screen, 100, 200), 0) << "the panel is cleared";
  EXPECT_EQ(testsupport::pixelAt(screen, 499, 399), 0);
  // The motion of 50 pixels, the button and N were thrown away, not kept for after the pause: the
  // paddle, the resting ball and the bricks are as before.
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), paddleX);
  EXPECT_EQ(game->getBall(0).getState(), BallState::Resting);
  EXPECT_EQ(game->getBricksLeft(), 72);
}

TEST(Pause, TwoPressesInOneQueuePauseAndResumeAtOnce) {
  StartedGame game;
  pushKey(SDLK_p);
  pushKey(SDLK_p);
  passOn(*game);
  // The second P is read before the pause waits for a turn, so the hook would not run even once.
  EXPECT_EQ(game.driver.turns(), 0);
  EXPECT_FALSE(cursorShown());
}

// state is a mask of SDL_APP flags and gain is 1 or 0, as in SDL's active event. demo is handed to
// the pass, and pauses is the outcome expected.
struct FocusCase {
  Uint8 state;
  Uint8 gain;
  int demo;
  bool pauses;
};

// gtest finds this function through the namespace of FocusCase, so the two must stay together. The
// first case below prints as "lost keyboard in play pauses".
void PrintTo(const FocusCase& c, std::ostream* out) {
  *out << (c.gain ? "gained" : "lost") << ((c.state & SDL_APPMOUSEFOCUS) ? " mouse" : "")
       << ((c.state & SDL_APPINPUTFOCUS) ? " keyboard" : "")
       << ((c.state & SDL_APPACTIVE) ? " window" : "") << (c.demo ? " in demo" : " in play")
       << (c.pauses ? " pauses" : " plays on");
}

class FocusPause : public testing::TestWithParam<FocusCase> {};

// Losing the keyboard or the window in play pauses as P does; only P resumes.
TEST_P(FocusPause, LosingTheFocusPausesPlayButNotTheDemonstration) {
  const FocusCase& c = GetParam();
  StartedGame game;
  Uint16 yellow = testsupport::displayColour(game->getScreen(), 255, 255, 0);
  SDL_Event event = activeEvent(c.state, c.gain);
  SDL_PushEvent(&event);
  bool paused = false;
  // Only a pause takes turns here, so paused stays false and the count stays 0 when the game plays
  // on.
  game.driver.onTurn = [&](int turn) {
    paused = true;
    EXPECT_TRUE(cursorShown());
    EXPECT_FALSE(inputGrabbed());
    EXPECT_EQ(testsupport::pixelAt(game->getScreen(), 300, 300), yellow);
    // The focus coming back leaves the game paused.
    if (turn == 1) {
      SDL_Event back = activeEvent(SDL_APPINPUTFOCUS | SDL_APPACTIVE, 1);
      SDL_PushEvent(&back);
    }
    // The focus returns on turn 1, and turns 2 and 3 still find the panel up before P ends it.
    if (turn == 3) pushKey(SDLK_p);
  };
  passOn(*game, c.demo);
  EXPECT_EQ(paused, c.pauses);
  EXPECT_EQ(game.driver.turns(), c.pauses ? 3 : 0);
  if (c.pauses) {
    EXPECT_FALSE(cursorShown());
    EXPECT_TRUE(inputGrabbed());
  }
}

// Losing the mouse alone does not pause, but losing it together with the keyboard does: one flag
// that matters in the mask is enough. Gaining the keyboard, or a loss during the demonstration,
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Events, FocusPause,
    testing::Values(FocusCase{SDL_APPINPUTFOCUS, 0, 0, true}, FocusCase{SDL_APPACTIVE, 0, 0, true},
                    FocusCase{SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 0, 0, true},
                    FocusCase{SDL_APPMOUSEFOCUS, 0, 0, false},
                    FocusCase{SDL_APPINPUTFOCUS, 1, 0, false},
                    FocusCase{SDL_APPINPUTFOCUS, 0, 1, false},
                    FocusCase{SDL_APPACTIVE, 0, 1, false}),
    testsupport::NamedByValue());

TEST(Autopilot, TheTableAtItsBounds) {
  struct Case {
    double x;
    double narrow, normal, wide;  // targets for widths 50, 75 and 100
  };
  // The target is x plus or minus a third, a sixth or a twelfth of the width, in whole pixels: 25,
  // 12 and 6 for width 75. The rows stand on both sides of each change of rule. At 150.9 a twelfth
  // is taken off, giving 144.9, and at 151 a sixth, giving 139.
  const Case cases[] = {
      {-0.5, -0.5 - 16, -0.5 - 25, -0.5 - 33},
      {0, 16, 25, 33},
      {100.5, 116.5, 125.5, 133.5},
      {101, 97, 95, 93},
      {150.9, 146.9, 144.9, 142.9},
      {151, 143, 139, 135},
      {302.9, 294.9, 290.9, 286.9},
      {303, 311, 315, 319},
      {454.9, 462.9, 466.9, 470.9},
      {455, 459, 461, 463},
      {460, 464, 466, 468},
      {504.9, 508.9, 510.9, 512.9},
      {505, 489, 480, 472},
      {520, 504, 495, 487},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Game::autopilotTarget(c.x, 50), c.narrow) << "x " << c.x;
    EXPECT_DOUBLE_EQ(Game::autopilotTarget(c.x, 75), c.normal) << "x " << c.x;
    EXPECT_DOUBLE_EQ(Game::autopilotTarget(c.x, 100), c.wide) << "x " << c.x;
  }
}

TEST(Autopilot, FollowsBallZeroOnlyWhileItMoves) {
  StartedGame game;
  // Resting on the paddle: nothing moves by itself.
  for (int pass = 0; pass < 3; ++pass) passOn(*game, true);
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), FIELD_MIDDLE);
  // Straight down, so its x after the pass's step is the one given.
  aimBall(*game, 0, 460, 400, 0, 1);
  passOn(*game, true);
  // An x of 460 falls where a twelfth of the width is added: 75 / 12 is 6 in whole pixels, so 460
  // + 6.
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), 466);
  // Ball 0 lost below the paddle while ball 1 still moves: the paddle stays.
  game->giveCapsule(ExtraBall);
  // Were ball 1 followed instead, its x of 100.5 would send the paddle to 125.5, far from the 466
  // expected.
  aimBall(*game, 1, 100.5, 400, 0, 1);
  aimBall(*game, 0, 460, 590, 0, 1);
  passOn(*game, true);
  // The paddle standing still proves something only if ball 0 is really out, hence the ASSERT.
  ASSERT_EQ(game->getBall(0).getState(), BallState::Out);
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), 466);
  // The player's motion still moves the paddle in the demonstration.
  testsupport::pushMotion(0, 0, -6);
  passOn(*game, true);
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), 460);
}

TEST(Autopilot, WithoutTheDemonstrationThePaddleStays) {
  StartedGame game;
  aimBall(*game, 0, 460, 400, 0, 1);
  passOn(*game, false);
  // The same ball drew the paddle to 466 in the demonstration.
  EXPECT_DOUBLE_EQ(game->getPaddle().getX(), FIELD_MIDDLE);
}

}  // namespace
