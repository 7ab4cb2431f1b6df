// New game and demonstration from the main menu: a real game is built with
// the settings, run inside the press and destroyed; leaving it brings the
// menu back, closing the window during it ends the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

using Lines = std::vector<std::string>;

const std::string LOADED = "Chargement des images du jeu effectué.";
const std::string STARTED = "Le jeu est lancé";

// The bytes of the display, to compare frames.
std::vector<Uint8> snapshot(SDL_Surface* screen) {
  std::vector<Uint8> bytes(size_t(screen->pitch) * screen->h);
  SDL_LockSurface(screen);
  std::memcpy(bytes.data(), screen->pixels, bytes.size());
  SDL_UnlockSurface(screen);
  return bytes;
}

class MenuGameTest : public MenuScreenTest {
 protected:
  MenuGameTest() {
    // The game's own pictures, beside the menu's test pictures.
    const std::vector<std::string>& names = allPictureNames();
    for (auto name = names.begin(); *name != "FondMenu.jpg"; ++name) dir.copyPicture(*name);
  }
  Lines run() {
    testing::internal::CaptureStdout();
    menu->runMainMenu(display.screen());
    return lines(testing::internal::GetCapturedStdout());
  }
  // Chooses settings on the options screen, then starts a game with the
  // press given, takes the display after the game's given number of passes
  // and leaves the game with Escape.
  std::vector<Uint8> frameOfGame(ButtonId lives, ButtonId speed, int passes, bool launch) {
    std::vector<Uint8> frame;
    std::vector<std::function<void()>> steps;
    if (launch) steps.push_back([] { pushButton(300, 300); });
    while (int(steps.size()) < passes - 1) steps.push_back([] {});
    steps.push_back([this, &frame] {
      frame = snapshot(display.screen());
      pushKey(SDLK_ESCAPE);
    });
    buildMenu(steps);
    pressOn(ButtonId::Options);
    pressOn(lives);
    pressOn(speed);
    pressOn(ButtonId::Back);
    pressOn(ButtonId::NewGame);
    run();
    return frame;
  }
};

TEST_F(MenuGameTest, NewGameRunsAGameAndEscapeBringsTheMenuBack) {
  buildMenu({[] { pushKey(SDLK_ESCAPE); }});
  moveOnto(ButtonId::NewGame);
  pressOn(ButtonId::NewGame);
  EXPECT_EQ(run(), (Lines{LOADED, STARTED}));
  EXPECT_EQ(script->turns(), 3) << "one pass of the game, then two turns of the menu";
  EXPECT_EQ(button(ButtonId::NewGame).getState(), ButtonState::Normal);
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 200);
}

TEST_F(MenuGameTest, DemonstrationRunsAGameToo) {
  buildMenu({[] { pushKey(SDLK_ESCAPE); }});
  pressOn(ButtonId::Demo);
  EXPECT_EQ(run(), (Lines{LOADED, STARTED}));
  EXPECT_EQ(script->turns(), 3);
}

TEST_F(MenuGameTest, ClosingTheWindowDuringAGameEndsTheMenu) {
  for (ButtonId index : {ButtonId::NewGame, ButtonId::Demo}) {
    SCOPED_TRACE(buttonPlace(index).normal);
    buildMenu({[] { pushQuit(); }});
    pressOn(index);
    EXPECT_EQ(run(), (Lines{LOADED, STARTED}));
    EXPECT_EQ(script->turns(), 2) << "the game's pass, then the menu's turn that ends";
    drainEvents();
  }
}

TEST_F(MenuGameTest, NewGameQueuedBehindQuitStartsAndTheMenuGoesOn) {
  buildMenu({[] { pushKey(SDLK_ESCAPE); }});
  pressOn(ButtonId::Quit);
  pressOn(ButtonId::NewGame);
  EXPECT_EQ(run(), (Lines{LOADED, STARTED}));
  EXPECT_EQ(script->turns(), 3);
}

TEST_F(MenuGameTest, GamesStartWithTheChosenLives) {
  std::vector<Uint8> one = frameOfGame(ButtonId::Lives1, ButtonId::Normal, 1, false);
  std::vector<Uint8> three = frameOfGame(ButtonId::Lives3, ButtonId::Normal, 1, false);
  std::vector<Uint8> threeAgain = frameOfGame(ButtonId::Lives3, ButtonId::Normal, 1, false);
  std::vector<Uint8> five = frameOfGame(ButtonId::Lives5, ButtonId::Normal, 1, false);
  ASSERT_FALSE(three.empty());
  EXPECT_EQ(three, threeAgain) << "a game's first frame depends on its settings alone";
  EXPECT_NE(one, three);
  EXPECT_NE(five, three);
  EXPECT_NE(one, five);
}

TEST_F(MenuGameTest, GamesRunAtTheChosenSpeed) {
  std::vector<Uint8> slow = frameOfGame(ButtonId::Lives3, ButtonId::Slow, 20, true);
  std::vector<Uint8> normal = frameOfGame(ButtonId::Lives3, ButtonId::Normal, 20, true);
  std::vector<Uint8> normalAgain = frameOfGame(ButtonId::Lives3, ButtonId::Normal, 20, true);
  std::vector<Uint8> fast = frameOfGame(ButtonId::Lives3, ButtonId::Fast, 20, true);
  ASSERT_FALSE(normal.empty());
  EXPECT_EQ(normal, normalAgain);
  EXPECT_NE(slow, normal);
  EXPECT_NE(fast, normal);
}

}  // namespace
