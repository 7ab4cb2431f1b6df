// The window's close request on every screen ends the program: the menus,
// play, the pause and the waiting screens.
#include <gtest/gtest.h>

#include "fixture.h"
#include "menu/menu.h"

using namespace reliability;

namespace {

using CloseOnMenus = GuardedMenu;

TEST_F(CloseOnMenus, EndsTheMainMenu) {
  queue(quitEvent());
  run();
  EXPECT_LT(turns, 2000);
}

TEST_F(CloseOnMenus, EndsTheProgramFromTheOptionsScreen) {
  // The lives chosen show that the options screen took the close request.
  queue(pressOn(menu->getButton(ButtonId::Options)));
  queue(pressOn(menu->getButton(ButtonId::Lives5)));
  queue(quitEvent());
  run();
  EXPECT_EQ(menu->getLives(), 5);
  EXPECT_LT(turns, 2000);
}

// In play, the watch answers no screen here: the keys that end them are
// queued behind the close request, which must win over them.
class CloseInGame : public testing::Test {
 protected:
  WatchedGame field{1};
  void SetUp() override { ASSERT_EQ(field.pass(), Outcome::GoOn); }
  void TearDown() override { EXPECT_EQ(field.watch.answers(), 0); }
};

TEST_F(CloseInGame, DuringPlayEndsTheProgramAtOnce) {
  queue(quitEvent());
  queue(motionEvent(400, 300, 50));
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(queuedEventCount(), 1);  // the motion behind it is left
}

TEST_F(CloseInGame, DuringThePauseEndsTheProgram) {
  queue(keyEvent(SDLK_p));
  queue(quitEvent());
  queue(keyEvent(SDLK_p));
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(queuedEventCount(), 0);
}

TEST_F(CloseInGame, OnTheNextLevelScreenEndsTheProgram) {
  queue(keyEvent(SDLK_n));
  ASSERT_EQ(field.pass(), Outcome::GoOn);
  queue(quitEvent());
  queue(keyEvent(SDLK_SPACE));
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(field.game().getLevel(), 1);
  EXPECT_EQ(queuedEventCount(), 0);
}

TEST_F(CloseInGame, OnTheVictoryScreenEndsTheProgram) {
  for (int level = 1; level < LEVEL_COUNT; ++level) {
    queue(keyEvent(SDLK_n));
    ASSERT_EQ(field.pass(), Outcome::GoOn);
    queue(keyEvent(SDLK_SPACE));
    ASSERT_EQ(field.pass(), Outcome::GoOn);
  }
  ASSERT_EQ(field.game().getLevel(), LEVEL_COUNT - 1);
  queue(keyEvent(SDLK_n));
  ASSERT_EQ(field.pass(), Outcome::GoOn);
  queue(quitEvent());
  queue(keyEvent(SDLK_ESCAPE));
  EXPECT_EQ(field.pass(), Outcome::Quit);
}

TEST_F(CloseInGame, OnTheDefeatScreenEndsTheProgram) {
  field.game().placeBall(0, 100, 590, 0, 1);
  queue(quitEvent());
  queue(keyEvent(SDLK_ESCAPE));
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(field.game().getLives(), 0);
}

}  // namespace
