// The options screen on its own: its ways out, the choices and their marks,
// the display toggle made only on a change of mode, and the back button,
// the one button that follows the pointer.
#include <gtest/gtest.h>

#include <functional>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

// Calls the options loop directly, with no main menu around it. Escape, the back button and a
// close request leave the loop in the middle of a turn, so the script is not called for that turn
// and adds nothing to the queue.
class OptionsTest : public MenuScreenTest {
 protected:
  Outcome run() { return menu->runOptions(display.screen()); }
  // Takes the events out as it counts them, so a second call would give 0.
  int queued() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) ++count;
    return count;
  }
};

TEST_F(OptionsTest, WaysOut) {
  // A case with 0 turns left on its own event. With 1 turn, the queued events did nothing, the
  // turn ended, and the script's close request gave Outcome::Quit.
  struct Case {
    const char* name;
    std::function<void()> queue;
    Outcome result;
    int turns;
  } cases[] = {
      {"Escape", [] { pushKey(SDLK_ESCAPE); }, Outcome::BackToMenu, 0},
      {"back button", [] { pressOn(ButtonId::Back); }, Outcome::BackToMenu, 0},
      {"close request", [] { pushQuit(); }, Outcome::Quit, 0},
      // Other keys are ignored; the script's close request ends the screen.
      {"other keys",
       [] {
         pushKey(SDLK_a);
         pushKey(SDLK_SPACE);
       },
       Outcome::Quit, 1},
      {"press outside every button", [] { pushButton(10, 10); }, Outcome::Quit, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildMenu();
    c.queue();
    EXPECT_EQ(run(), c.result);
    EXPECT_EQ(script->turns(), c.turns);
    drainEvents();
  }
}

TEST_F(OptionsTest, LeavingLeavesTheRestOfTheQueue) {
  buildMenu();
  pushKey(SDLK_ESCAPE);
  pressOn(ButtonId::Lives1);
  pushQuit();
  EXPECT_EQ(run(), Outcome::BackToMenu);
  EXPECT_EQ(menu->getLives(), 3);
  // Escape alone was taken; the press on one life and the close request are still waiting, which
  // is why the lives stay at 3.
  EXPECT_EQ(queued(), 2);
}

TEST_F(OptionsTest, EachChoiceSetsItsValueAndMarksOnlyItself) {
  const ButtonId livesRow[] = {ButtonId::Lives1, ButtonId::Lives3, ButtonId::Lives5};
  const ButtonId speedRow[] = {ButtonId::Slow, ButtonId::Normal, ButtonId::Fast};
  // Each case starts from 5 lives and fast, chosen first in the same turn.
  struct Case {
    // A press in one row must leave the other row alone: after 5 lives and fast, pressing Lives1
    // gives 1 life and still 1.5, pressing Slow gives 0.7 and still 5 lives.
    ButtonId pressed;
    int lives;
    double factor;
  } cases[] = {
      {ButtonId::Lives1, 1, 1.5}, {ButtonId::Lives3, 3, 1.5}, {ButtonId::Lives5, 5, 1.5},
      {ButtonId::Slow, 5, 0.7},   {ButtonId::Normal, 5, 1.0}, {ButtonId::Fast, 5, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(buttonPlace(c.pressed).normal);
    buildMenu();
    pressOn(ButtonId::Lives5);
    pressOn(ButtonId::Fast);
    pressOn(c.pressed);
    pushKey(SDLK_ESCAPE);
    EXPECT_EQ(run(), Outcome::BackToMenu);
    EXPECT_EQ(menu->getLives(), c.lives);
    EXPECT_EQ(menu->getSpeedFactor(), c.factor);
    // The expected mark comes from the id's place in the row: offsets 0, 1 and 2 give 1, 3 and 5
    // lives. This needs the three ids to follow one another.
    for (ButtonId index : livesRow)
      EXPECT_EQ(button(index).getState(), c.lives == 1 + 2 * (int(index) - int(ButtonId::Lives1))
                                              ? ButtonState::Highlighted
                                              : ButtonState::Normal);
    // Exact comparison works here because the factors are the table's own literals, with no
    // arithmetic done on them.
    ButtonId chosenSpeed = c.factor == 0.7   ? ButtonId::Slow
                           : c.factor == 1.0 ? ButtonId::Normal
                                             : ButtonId::Fast;
    for (ButtonId index : speedRow)
      EXPECT_EQ(button(index).getState(),
                index == chosenSpeed ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

TEST_F(OptionsTest, DisplayIsToggledOnlyOnAChangeOfMode) {
  // One menu serves all the steps, so each starts from the mode the last one left. The menu begins
  // with full screen chosen while the display is windowed, so the first press changes nothing. The
  // press on Windowed then toggles the display into full screen, its repeat does not, and going
  // back to FullScreen toggles it once more.
  buildMenu();
  // The test display starts windowed, so the flag is the count of switches.
  struct Step {
    ButtonId pressed;
    DisplayMode mode;
    bool switchedOnce;
  } steps[] = {
      {ButtonId::FullScreen, DisplayMode::FullScreen, false},
      {ButtonId::Windowed, DisplayMode::Windowed, true},
      {ButtonId::Windowed, DisplayMode::Windowed, true},
      {ButtonId::FullScreen, DisplayMode::FullScreen, false},
      {ButtonId::FullScreen, DisplayMode::FullScreen, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(buttonPlace(step.pressed).normal);
    pressOn(step.pressed);
    pushKey(SDLK_ESCAPE);
    EXPECT_EQ(run(), Outcome::BackToMenu);
    EXPECT_EQ(menu->getDisplayMode(), step.mode);
    // Since the two start out opposed and change together, the display's flag is set just when the
    // chosen mode is Windowed.
    EXPECT_EQ(fullScreen(), step.switchedOnce);
    EXPECT_EQ(button(ButtonId::FullScreen).getState(), step.mode == DisplayMode::FullScreen
                                                           ? ButtonState::Highlighted
                                                           : ButtonState::Normal);
    EXPECT_EQ(button(ButtonId::Windowed).getState(),
              step.mode == DisplayMode::Windowed ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

TEST_F(OptionsTest, OnlyTheBackButtonFollowsThePointer) {
  buildMenu({[this] {
               EXPECT_EQ(middleOf(ButtonId::Back), HIGHLIGHTED);
               EXPECT_EQ(middleOf(ButtonId::Lives1), NORMAL);
               EXPECT_EQ(middleOf(ButtonId::Lives3), HIGHLIGHTED);
               pushMotion(10, 10);
             },
             [this] {
               EXPECT_EQ(middleOf(ButtonId::Back), NORMAL);
               EXPECT_EQ(middleOf(ButtonId::Lives3), HIGHLIGHTED)
                   << "a mark does not follow the pointer";
               pushKey(SDLK_ESCAPE);
             }});
  // Back comes last, so the pointer rests on it when the first turn is drawn. The motions before
  // it cross choice buttons, whose marks must stay as the settings put them.
  for (ButtonId index :
       {ButtonId::Lives1, ButtonId::Slow, ButtonId::Windowed, ButtonId::FullScreen, ButtonId::Back})
    moveOnto(index);
  EXPECT_EQ(run(), Outcome::BackToMenu);
  for (ButtonId index : {ButtonId::Lives1, ButtonId::Slow, ButtonId::Windowed})
    EXPECT_EQ(button(index).getState(), ButtonState::Normal);
  for (ButtonId index : {ButtonId::Lives3, ButtonId::Normal, ButtonId::FullScreen})
    EXPECT_EQ(button(index).getState(), ButtonState::Highlighted);
}

TEST_F(OptionsTest, BackButtonLeftByAClickStaysHighlightedUntilTheNextMotion) {
  buildMenu({[this] {
    EXPECT_EQ(middleOf(ButtonId::Back), HIGHLIGHTED) << "still lit at the next visit";
    pushMotion(10, 10);
    pushKey(SDLK_ESCAPE);
  }});
  // The first visit ends in the press without ending a turn, so the script's only step is still
  // unused and runs during the second visit, after the button has been drawn from its kept state.
  moveOnto(ButtonId::Back);
  pressOn(ButtonId::Back);
  EXPECT_EQ(run(), Outcome::BackToMenu);
  EXPECT_EQ(button(ButtonId::Back).getState(), ButtonState::Highlighted);
  EXPECT_EQ(run(), Outcome::BackToMenu);
  EXPECT_EQ(button(ButtonId::Back).getState(), ButtonState::Normal);
}

TEST_F(OptionsTest, DrawsBackgroundLabelsAndButtonsAndPrintsNothing) {
  buildMenu({[this] {
    EXPECT_EQ(at(10, 10), BACKGROUND);
    // The labels are 200 by 30 with their left edge at x = 100, so 299 is the last column and 300
    // is background again; y + 29 is the last row.
    for (int y : {100, 250, 400}) {
      EXPECT_EQ(at(101, y + 1), LABEL);
      EXPECT_EQ(at(299, y + 29), LABEL);
      EXPECT_EQ(at(300, y + 10), BACKGROUND);
    }
    // This point falls inside the title's area on the main menu and above the first label here, so
    // a title drawn by mistake would show.
    EXPECT_EQ(at(250, 75), BACKGROUND) << "no title on the options screen";
    for (ButtonId index : buttonsFrom(ButtonId::Lives1)) {
      bool chosen =
          index == ButtonId::Lives3 || index == ButtonId::Normal || index == ButtonId::FullScreen;
      EXPECT_EQ(middleOf(index), chosen ? HIGHLIGHTED : NORMAL);
    }
    pushKey(SDLK_ESCAPE);
  }});
  testing::internal::CaptureStdout();
  EXPECT_EQ(run(), Outcome::BackToMenu);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
