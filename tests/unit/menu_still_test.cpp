// A still menu is drawn once and then left alone until something it shows
// changes. The background is missing, so every redraw prints its line: the
// lines count the redraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

const std::string BACKGROUND_DRAW = "Problème de dans l'affichage image fond";

class MenuStillTest : public MenuScreenTest {
 protected:
  MenuStillTest() { dir.removePicture("FondMenu.jpg"); }
  static long redraws(const std::string& output) {
    auto all = lines(output);
    return std::count(all.begin(), all.end(), BACKGROUND_DRAW);
  }
};

auto nothing = [] {};

TEST_F(MenuStillTest, TheMainMenuRedrawsOnlyAfterAHighlightChangesOrAClick) {
  testing::internal::CaptureStdout();
  buildMenu({nothing, nothing, [] { moveOnto(ButtonId::NewGame); }, nothing,
             // Within the same button: nothing changes.
             [] {
               pushMotion(buttonPlace(ButtonId::NewGame).x + 3,
                          buttonPlace(ButtonId::NewGame).y + 3);
             },
             nothing, nothing, [] { pushButton(5, 5); }, nothing, nothing});
  menu->runMainMenu(display.screen());
  EXPECT_EQ(redraws(testing::internal::GetCapturedStdout()), 3)
      << "the first turn, the turn after the highlight, the turn after the click";
  EXPECT_EQ(button(ButtonId::NewGame).getState(), ButtonState::Highlighted);
}

TEST_F(MenuStillTest, TheOptionsScreenRedrawsOnlyAfterAHighlightChangesOrAClick) {
  testing::internal::CaptureStdout();
  buildMenu({nothing, nothing, [] { pressOn(ButtonId::Lives1); }, nothing, nothing,
             [] { moveOnto(ButtonId::Back); }, nothing, [] { pushKey(SDLK_ESCAPE); }});
  EXPECT_EQ(menu->runOptions(display.screen()), Outcome::BackToMenu);
  EXPECT_EQ(redraws(testing::internal::GetCapturedStdout()), 3);
  EXPECT_EQ(menu->getLives(), 1);
  EXPECT_EQ(button(ButtonId::Back).getState(), ButtonState::Highlighted);
}

// Where the platform can, a still turn waits for the player's input; a
// turn with a redraw still to make or push keeps the pace, or the redraw
// would wait for the next motion.
TEST_F(MenuStillTest, OnlyTurnsWithNothingLeftToRedrawOrPushWaitForInput) {
  std::vector<std::function<void()>> steps = {nothing, nothing, [] { moveOnto(ButtonId::NewGame); },
                                              nothing, nothing, nothing};
  std::vector<char> turns;  // P for a paced turn, S for a still one
  buildMenu();
  menu->setPacer(Pacer([] { return Pacer::Duration(0); },
                       [&](Pacer::Duration) {
                         std::size_t step = turns.size();
                         turns.push_back('P');
                         if (step < steps.size()) {
                           steps[step]();
                         } else {
                           pushQuit();
                         }
                       },
                       [&](Pacer::Duration) {
                         turns.back() = 'S';
                         return false;
                       }));
  testing::internal::CaptureStdout();
  menu->runMainMenu(display.screen());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::string(turns.begin(), turns.end()), "PSSPPSSS")
      << "drawn, pushed, still; the highlight, redrawn, pushed, still; the close";
}

struct WindowEventCase {
  const char* name;
  SDL_Event event;
  bool repaints;
};

void PrintTo(const WindowEventCase& c, std::ostream* out) {
  *out << c.name << (c.repaints ? ", repaints" : ", no repaint");
}

class StillMenuWindowEvent : public MenuStillTest,
                             public testing::WithParamInterface<WindowEventCase> {};

// The window's picture may be gone after these, and only the program
// paints it again; the pointer coming and going, or the focus going, leave
// it as it was.
TEST_P(StillMenuWindowEvent, RedrawsOnlyWhenTheWindowMayHaveLostItsPicture) {
  testing::internal::CaptureStdout();
  buildMenu({nothing, nothing,
             [] {
               SDL_Event event = GetParam().event;
               SDL_PushEvent(&event);
             },
             nothing, nothing});
  menu->runMainMenu(display.screen());
  EXPECT_EQ(redraws(testing::internal::GetCapturedStdout()), GetParam().repaints ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Events, StillMenuWindowEvent,
    testing::Values(WindowEventCase{"Uncovered", exposeEvent(), true},
                    WindowEventCase{"Restored", activeEvent(SDL_APPACTIVE, 1), true},
                    WindowEventCase{"FocusBack", activeEvent(SDL_APPINPUTFOCUS, 1), true},
                    WindowEventCase{"PointerIn", activeEvent(SDL_APPMOUSEFOCUS, 1), false},
                    WindowEventCase{"FocusGone", activeEvent(SDL_APPINPUTFOCUS, 0), false}),
    [](const testing::TestParamInfo<WindowEventCase>& param) { return param.param.name; });

}  // namespace
