// The options screen on its own: its ways out, the choices and their marks,
// the display toggle made only on a change of mode, and the back button,
// the one button that follows the pointer.
#include <gtest/gtest.h>

#include <functional>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

class OptionsTest : public MenuScreenTest {
 protected:
  int run() { return menu->runOptions(display.screen()); }
  int queued() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) ++count;
    return count;
  }
};

TEST_F(OptionsTest, WaysOut) {
  struct Case {
    const char* name;
    std::function<void()> queue;
    int result;
    int turns;
  } cases[] = {
      {"Escape", [] { pushKey(SDLK_ESCAPE); }, 0, 0},
      {"back button", [] { pressOn(Back); }, 0, 0},
      {"close request", [] { pushQuit(); }, 1, 0},
      // Other keys are ignored; the script's close request ends the screen.
      {"other keys",
       [] {
         pushKey(SDLK_a);
         pushKey(SDLK_SPACE);
       },
       1, 1},
      {"press outside every button", [] { pushButton(10, 10); }, 1, 1},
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
  pressOn(Lives1);
  pushQuit();
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(menu->getLives(), 3);
  EXPECT_EQ(queued(), 2);
}

TEST_F(OptionsTest, EachChoiceSetsItsValueAndMarksOnlyItself) {
  const int livesRow[] = {Lives1, Lives3, Lives5};
  const int speedRow[] = {Slow, NormalSpeed, Fast};
  // Each case starts from 5 lives and fast, chosen first in the same turn.
  struct Case {
    int pressed;
    int lives;
    double factor;
  } cases[] = {
      {Lives1, 1, 1.5}, {Lives3, 3, 1.5},      {Lives5, 5, 1.5},
      {Slow, 5, 0.7},   {NormalSpeed, 5, 1.0}, {Fast, 5, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(buttonPlace(c.pressed).normal);
    buildMenu();
    pressOn(Lives5);
    pressOn(Fast);
    pressOn(c.pressed);
    pushKey(SDLK_ESCAPE);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(menu->getLives(), c.lives);
    EXPECT_EQ(menu->getSpeedFactor(), c.factor);
    for (int index : livesRow)
      EXPECT_EQ(button(index).getState(), c.lives == 1 + 2 * (index - Lives1)
                                              ? ButtonState::Highlighted
                                              : ButtonState::Normal);
    int chosenSpeed = c.factor == 0.7 ? Slow : c.factor == 1.0 ? NormalSpeed : Fast;
    for (int index : speedRow)
      EXPECT_EQ(button(index).getState(),
                index == chosenSpeed ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

TEST_F(OptionsTest, DisplayIsToggledOnlyOnAChangeOfMode) {
  buildMenu();
  // The test display starts windowed, so the flag is the count of switches.
  struct Step {
    int pressed;
    DisplayMode mode;
    bool switchedOnce;
  } steps[] = {
      {FullScreen, DisplayMode::FullScreen, false}, {Windowed, DisplayMode::Windowed, true},
      {Windowed, DisplayMode::Windowed, true},      {FullScreen, DisplayMode::FullScreen, false},
      {FullScreen, DisplayMode::FullScreen, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(buttonPlace(step.pressed).normal);
    pressOn(step.pressed);
    pushKey(SDLK_ESCAPE);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(menu->getDisplayMode(), step.mode);
    EXPECT_EQ(fullScreen(), step.switchedOnce);
    EXPECT_EQ(button(FullScreen).getState(), step.mode == DisplayMode::FullScreen
                                                 ? ButtonState::Highlighted
                                                 : ButtonState::Normal);
    EXPECT_EQ(button(Windowed).getState(),
              step.mode == DisplayMode::Windowed ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

TEST_F(OptionsTest, OnlyTheBackButtonFollowsThePointer) {
  buildMenu({[this] {
               EXPECT_EQ(middleOf(Back), HIGHLIGHTED);
               EXPECT_EQ(middleOf(Lives1), NORMAL);
               EXPECT_EQ(middleOf(Lives3), HIGHLIGHTED);
               pushMotion(10, 10);
             },
             [this] {
               EXPECT_EQ(middleOf(Back), NORMAL);
               EXPECT_EQ(middleOf(Lives3), HIGHLIGHTED) << "a mark does not follow the pointer";
               pushKey(SDLK_ESCAPE);
             }});
  for (int index : {Lives1, Slow, Windowed, FullScreen, Back}) moveOnto(index);
  EXPECT_EQ(run(), 0);
  for (int index : {Lives1, Slow, Windowed})
    EXPECT_EQ(button(index).getState(), ButtonState::Normal);
  for (int index : {Lives3, NormalSpeed, FullScreen})
    EXPECT_EQ(button(index).getState(), ButtonState::Highlighted);
}

TEST_F(OptionsTest, BackButtonLeftByAClickStaysHighlightedUntilTheNextMotion) {
  buildMenu({[this] {
    EXPECT_EQ(middleOf(Back), HIGHLIGHTED) << "still lit at the next visit";
    pushMotion(10, 10);
    pushKey(SDLK_ESCAPE);
  }});
  moveOnto(Back);
  pressOn(Back);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(button(Back).getState(), ButtonState::Highlighted);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(button(Back).getState(), ButtonState::Normal);
}

TEST_F(OptionsTest, DrawsBackgroundLabelsAndButtonsAndPrintsNothing) {
  buildMenu({[this] {
    EXPECT_EQ(at(10, 10), BACKGROUND);
    for (int y : {100, 250, 400}) {
      EXPECT_EQ(at(101, y + 1), LABEL);
      EXPECT_EQ(at(299, y + 29), LABEL);
      EXPECT_EQ(at(300, y + 10), BACKGROUND);
    }
    EXPECT_EQ(at(250, 75), BACKGROUND) << "no title on the options screen";
    for (int index = Lives1; index < ButtonCount; ++index) {
      bool chosen = index == Lives3 || index == NormalSpeed || index == FullScreen;
      EXPECT_EQ(middleOf(index), chosen ? HIGHLIGHTED : NORMAL);
    }
    pushKey(SDLK_ESCAPE);
  }});
  testing::internal::CaptureStdout();
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
