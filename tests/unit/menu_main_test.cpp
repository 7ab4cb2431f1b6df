// The main menu: its settings and buttons at start, its screen, and its
// loop driven by queued events: which events act, the quit flag that only
// the last assignment of a turn decides, and the pointer after an action.
#include <gtest/gtest.h>

#include <initializer_list>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

// Runs the main menu until it ends. Since the script closes the window once its steps are used up,
// a test tells what ended the loop from the number of turns: with no steps, 1 means a queued event
// did it, 2 means the script had to.
class MainMenuTest : public MenuScreenTest {
 protected:
  void run() { menu->runMainMenu(display.screen()); }
  // The rest point (400, 200) lies above the main menu's first button, which starts at y = 270, so
  // no button is under the pointer after an action.
  void expectPointerAtRest() {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 200);
  }
};

TEST_F(MainMenuTest, StartsWithTheDefaultsMarkedAndTheButtonsInPlace) {
  buildMenu();
  EXPECT_EQ(menu->getLives(), 3);
  EXPECT_EQ(menu->getSpeedFactor(), 1.0);
  EXPECT_EQ(menu->getDisplayMode(), DisplayMode::FullScreen);
  for (ButtonId index : buttonsFrom(ButtonId::NewGame)) {
    SCOPED_TRACE(buttonPlace(index).normal);
    EXPECT_EQ(button(index).getX(), buttonPlace(index).x);
    EXPECT_EQ(button(index).getY(), buttonPlace(index).y);
    EXPECT_EQ(button(index).getWidth(), buttonPlace(index).width);
    bool chosen =
        index == ButtonId::Lives3 || index == ButtonId::Normal || index == ButtonId::FullScreen;
    EXPECT_EQ(button(index).getState(), chosen ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

TEST_F(MainMenuTest, DrawsBackgroundTitleAndButtonsAndPrintsNothing) {
  buildMenu({[this] {
    EXPECT_EQ(at(10, 10), BACKGROUND);
    // The title picture is 400 by 100. Column 471 still shows it and 472 does not, so it starts at
    // column 72; row 149 is its last, which puts its top at 50.
    EXPECT_EQ(at(73, 51), TITLE);
    EXPECT_EQ(at(471, 149), TITLE);
    EXPECT_EQ(at(472, 100), BACKGROUND);
    for (ButtonId index : {ButtonId::NewGame, ButtonId::Demo, ButtonId::Options, ButtonId::Quit})
      EXPECT_EQ(middleOf(index), NORMAL);
    EXPECT_EQ(middleOf(ButtonId::Back), BACKGROUND) << "no options button on the main menu";
  }});
  testing::internal::CaptureStdout();
  run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The step runs at the end of turn 1, the script asks to close at the end of turn 2, and turn 3
  // takes that request.
  EXPECT_EQ(script->turns(), 3);
}

TEST_F(MainMenuTest, CloseRequestEndsTheLoopAtTheEndOfTheTurn) {
  buildMenu();
  pushQuit();
  run();
  EXPECT_EQ(script->turns(), 1);
}

TEST_F(MainMenuTest, KeysDoNothingEscapeIncluded) {
  buildMenu();
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_q);
  pushKey(SDLK_RETURN);
  run();
  EXPECT_EQ(script->turns(), 2) << "only the script's close request ended the loop";
}

TEST_F(MainMenuTest, EveryMouseButtonActsOnQuit) {
  for (Uint8 which :
       std::initializer_list<Uint8>{SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT,
                                    SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN}) {
    SCOPED_TRACE(int(which));
    buildMenu();
    pressOn(ButtonId::Quit, which);
    run();
    EXPECT_EQ(script->turns(), 1);
    expectPointerAtRest();
    // The turn that ended the loop queued another close request. Left there, it would end the next
    // case in one turn even if the press did nothing.
    drainEvents();
  }
}

TEST_F(MainMenuTest, QuitActsOnlyInsideItsStrictEdges) {
  // The button covers x from 250 to 549 and y from 480 to 529, but its first column and row do not
  // react: presses act from (251, 481) to (549, 529). A case that misses takes 2 turns, the second
  // ended by the script.
  const ButtonPlace& quit = buttonPlace(ButtonId::Quit);
  struct Case {
    int x, y, turns;
  } cases[] = {
      {quit.x, quit.y + 10, 2},
      {quit.x + 10, quit.y, 2},
      {quit.x + 1, quit.y + 1, 1},
      {quit.x + quit.width - 1, quit.y + quit.height - 1, 1},
      {quit.x + quit.width, quit.y + 10, 2},
      {quit.x + 10, quit.y + quit.height, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    buildMenu();
    pushButton(c.x, c.y);
    run();
    EXPECT_EQ(script->turns(), c.turns);
    drainEvents();
  }
}

TEST_F(MainMenuTest, HoverHighlightsTheButtonUnderThePointerOnly) {
  buildMenu({[this] {
               EXPECT_EQ(button(ButtonId::Demo).getState(), ButtonState::Highlighted);
               EXPECT_EQ(middleOf(ButtonId::Demo), HIGHLIGHTED);
               EXPECT_EQ(middleOf(ButtonId::NewGame), NORMAL);
               pushMotion(10, 10);
             },
             [this] { EXPECT_EQ(middleOf(ButtonId::Demo), NORMAL); }});
  // The motion is taken in turn 1, so the first step already sees the button lit; the motion that
  // step queues is taken in turn 2, before the second step looks.
  moveOnto(ButtonId::Demo);
  run();
  EXPECT_EQ(button(ButtonId::Demo).getState(), ButtonState::Normal);
}

TEST_F(MainMenuTest, LastAssignmentOfTheTurnDecides) {
  buildMenu();
  // Quit sets the flag, then the options screen, left by its back button,
  // sets it back to 0 before the loop looks at it.
  pressOn(ButtonId::Quit);
  pressOn(ButtonId::Options);
  pressOn(ButtonId::Back);
  run();
  // Had the quit press held, the loop would have ended after one turn; the second turn comes from
  // the script's close request.
  EXPECT_EQ(script->turns(), 2);
}

TEST_F(MainMenuTest, PressQueuedBehindBackIsTakenAtTheMainMenuPlaces) {
  buildMenu();
  // This point lies on both the quit button and, on the options screen,
  // the windowed button.
  pressOn(ButtonId::Options);
  pressOn(ButtonId::Back);
  // Quit spans x 250 to 550 and y 480 to 530, the windowed button x 410 to 560 and y 450 to 490;
  // (450, 485) is inside both.
  pushButton(450, 485);
  run();
  EXPECT_EQ(script->turns(), 1) << "the main menu's quit button took the press";
  EXPECT_EQ(menu->getDisplayMode(), DisplayMode::FullScreen);
  EXPECT_FALSE(fullScreen());
}

TEST_F(MainMenuTest, ClickedButtonIsNormalAgainAndThePointerAtRest) {
  buildMenu({[this] {
    EXPECT_EQ(button(ButtonId::Options).getState(), ButtonState::Highlighted);
    // Both events are taken in turn 2: the press opens the options screen and Escape leaves it
    // before it ends a turn of its own. The script then closes the window for turn 3.
    pressOn(ButtonId::Options);
    pushKey(SDLK_ESCAPE);
  }});
  moveOnto(ButtonId::Options);
  run();
  EXPECT_EQ(script->turns(), 3);
  EXPECT_EQ(button(ButtonId::Options).getState(), ButtonState::Normal)
      << "the pointer's move took it off the button";
  expectPointerAtRest();
}

TEST_F(MainMenuTest, ClosingTheWindowOnTheOptionsScreenEndsTheProgram) {
  buildMenu();
  pressOn(ButtonId::Options);
  pushQuit();
  run();
  // The options screen takes the close request without ending a turn, so the one turn counted is
  // the main menu's.
  EXPECT_EQ(script->turns(), 1);
  expectPointerAtRest();
}

TEST_F(MainMenuTest, ChoicesAreKeptAcrossVisits) {
  buildMenu({[this] {
               // End of the main menu's first turn.
               EXPECT_EQ(menu->getLives(), 5);
               EXPECT_EQ(menu->getSpeedFactor(), 1.5);
               EXPECT_EQ(menu->getDisplayMode(), DisplayMode::Windowed);
               pressOn(ButtonId::Options);
             },
             [this] {
               // End of the first turn of the second visit: the marks drawn.
               for (ButtonId index : {ButtonId::Lives5, ButtonId::Fast, ButtonId::Windowed})
                 EXPECT_EQ(middleOf(index), HIGHLIGHTED);
               for (ButtonId index : {ButtonId::Lives1, ButtonId::Lives3, ButtonId::Slow,
                                      ButtonId::Normal, ButtonId::FullScreen}) {
                 EXPECT_EQ(middleOf(index), NORMAL);
               }
               pushKey(SDLK_ESCAPE);
             }});
  pressOn(ButtonId::Options);
  pressOn(ButtonId::Lives5);
  pressOn(ButtonId::Fast);
  pressOn(ButtonId::Windowed);
  pressOn(ButtonId::Back);
  run();
  // Turn 1 is the main menu's, with the whole first visit inside it. Turn 2 belongs to the options
  // screen on the second visit, turn 3 to the main menu after Escape, and turn 4 takes the
  // script's close request.
  EXPECT_EQ(script->turns(), 4);
  EXPECT_EQ(menu->getLives(), 5);
  EXPECT_EQ(menu->getSpeedFactor(), 1.5);
  EXPECT_EQ(menu->getDisplayMode(), DisplayMode::Windowed);
  EXPECT_TRUE(fullScreen()) << "toggled once from the windowed test display";
}

}  // namespace
