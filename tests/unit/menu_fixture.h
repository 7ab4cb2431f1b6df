// Menu pictures of known sizes and colours made by the tests, the places of
// the thirteen buttons, and a pacer that plays a script of events, one step
// at the end of each turn of a menu loop.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/pacer.h"
#include "menu/menu.h"
#include "support.h"

namespace testsupport {

struct ButtonPlace {
  ButtonId id;
  const char* normal;
  const char* highlighted;
  int x, y, width, height;
};

const ButtonPlace& buttonPlace(ButtonId id);
// The buttons from `first` to the last of the options screen, in the menu's
// order: the main menu's first, then the options screen's.
std::vector<ButtonId> buttonsFrom(ButtonId first);

// Pure colours, so that they read back unchanged from a 16-bit display.
constexpr Rgb BLACK = {0, 0, 0};
constexpr Rgb BACKGROUND = {0, 255, 0};
constexpr Rgb TITLE = {255, 255, 0};
constexpr Rgb LABEL = {0, 255, 255};
constexpr Rgb NORMAL = {0, 0, 255};
constexpr Rgb HIGHLIGHTED = {255, 0, 0};

// Writes the five menu pictures and both pictures of every button.
void writeMenuPictures(TempWorkDir& dir);

// A press one pixel inside the top-left corner of a button.
void pressOn(ButtonId id, Uint8 button = SDL_BUTTON_LEFT);
// A motion to the middle of a button.
void moveOnto(ButtonId id);

// A pacer for the menu loops: at the end of turn n it runs step n; once the
// steps are used up it closes the window, so the loop under test ends.
class TurnScript {
 public:
  explicit TurnScript(std::vector<std::function<void()>> steps = {});
  Pacer pacer();
  // Turns the loops have ended so far.
  int turns() const { return done; }

 private:
  void endOfTurn();
  std::vector<std::function<void()>> steps;
  int done;
};

// A menu built from the pictures above on the dummy display, its loops
// paced by a script.
class MenuScreenTest : public testing::Test {
 protected:
  MenuScreenTest();
  ~MenuScreenTest() override;
  // Builds the menu from what images/ holds now and hands it the script.
  void buildMenu(std::vector<std::function<void()>> steps = {});
  const SubMenu& button(ButtonId id) const;
  bool fullScreen() const { return (display.screen()->flags & SDL_FULLSCREEN) != 0; }
  Rgb at(int x, int y) const { return colourAt(display.screen(), x, y); }
  Rgb middleOf(ButtonId id) const;

  TempWorkDir dir;
  Display display;
  std::unique_ptr<TurnScript> script;
  std::unique_ptr<Menu> menu;
};

}  // namespace testsupport
