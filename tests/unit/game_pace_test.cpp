// Play at its pace: a pass behind schedule keeps the game's time but leaves
// out its push, and the input is read right before the next pass draws.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game_on_display.h"
#include "push_log.h"

using testsupport::PlayedGame;
using testsupport::PushLog;

namespace {

using Duration = Pacer::Duration;
using std::chrono::milliseconds;

Duration dueAt(long long turn) { return Duration(std::chrono::seconds(turn)) / PASSES_PER_SECOND; }

struct Reading {
  long pushes;
  bool showsSurface;
};

// A clock on time but at the turns that end late, read once at the end of
// every pass (reading 0 starts the schedule), and what the screen showed
// then.
struct LateClock {
  std::set<int> lateTurns;
  std::function<void(int)> onTurn;
  PushLog* log = nullptr;
  std::vector<Reading> readings;
  Duration time{0};
  Pacer pacer() {
    return Pacer(
        [this] {
          int turn = int(readings.size());
          readings.push_back({log->pushes(), log->showsSurface()});
          if (onTurn) onTurn(turn);
          if (lateTurns.count(turn)) time = dueAt(turn) + milliseconds(2);
          return time;
        },
        [this](Duration deadline) { time = deadline; });
  }
};

PlayedGame::Prepare allPictures = [](testsupport::TempWorkDir& dir) { dir.copyAllPictures(); };

TEST(PlayPace, APassBehindLeavesOutItsPushAndTheNextShowsEverythingSinceTheLast) {
  PlayedGame game(3, 1.0, allPictures);
  PushLog log;
  LateClock clock;
  clock.log = &log;
  clock.lateTurns = {5, 6};
  clock.onTurn = [](int turn) {
    if (turn == 1) testsupport::pushButton(300, 300);  // the ball leaves the paddle
    if (turn == 12) testsupport::pushKey(SDLK_ESCAPE);
  };
  game->setPacer(clock.pacer());
  clock.readings.clear();  // the pacer's construction read the clock too
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(0), Outcome::BackToMenu);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(clock.readings.size(), 13u);
  for (int pass = 1; pass <= 12; ++pass) {
    bool behind = pass == 6 || pass == 7;
    long pushed = clock.readings[pass].pushes - clock.readings[pass - 1].pushes;
    EXPECT_EQ(pushed, behind ? 0 : 1) << "pass " << pass;
    // The moving ball shows the screen falling behind while pushes are left
    // out, and all of it sent again by the first push after them.
    if (pass > 1) {
      EXPECT_EQ(clock.readings[pass].showsSurface, !behind) << "pass " << pass;
    }
  }
}

TEST(PlayPace, AMotionReadAfterTheWaitIsShownByTheVeryNextPush) {
  PlayedGame game(3, 1.0, allPictures);
  PushLog log;
  SDL_Surface* screen = game->getScreen();
  Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
  const int paddleRow = PADDLE_TOP + PADDLE_HEIGHT / 2;
  const int moved = FIELD_MIDDLE - 150;
  int checked = 0;
  game.driver.onTurn = [&](int turn) {
    if (turn == 3) {
      EXPECT_EQ(log.shownAt(moved, paddleRow), black);
      testsupport::pushMotion(0, 0, -150);
    }
    if (turn == 4) {
      // Pass 4 drew and pushed after the motion of turn 3 was taken.
      EXPECT_NE(log.shownAt(moved, paddleRow), black);
      EXPECT_EQ(log.shownAt(FIELD_MIDDLE + 50, paddleRow), black);
      ++checked;
      testsupport::pushKey(SDLK_ESCAPE);
    }
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(game->run(0), Outcome::BackToMenu);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(checked, 1);
}

}  // namespace
