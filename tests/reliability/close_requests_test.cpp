// The window's close request ends the program from the menus and from play
// (the pause and the waiting screens: CloseOnWaiting in the unit tests).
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

// In play, the watch answers no screen here. The pause and the waiting
// screens, with the close request before, after or without their key, are
// one table of cases: CloseOnWaiting in the unit tests.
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

}  // namespace
