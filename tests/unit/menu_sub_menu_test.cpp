// The picture button: its strict hit area, the hover rule that draws only
// on a change, its colour key and clipping, and pictures that are missing
// or damaged.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "menu/sub_menu.h"
#include "menu_fixture.h"
#include "support.h"

using namespace testsupport;

namespace {

const char* const NORMAL_FILE = "./images/Bouton.bmp";
const char* const HIGHLIGHTED_FILE = "./images/BoutonSur.bmp";
const std::string LOAD_MESSAGE = "Probleme dans SubMenu pour charger l'image";
const std::string DRAW_MESSAGE = "Problème de dans l'affichage_image";

SDL_MouseButtonEvent pressAt(int x, int y) {
  SDL_MouseButtonEvent press = {};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button = SDL_BUTTON_LEFT;
  press.state = SDL_PRESSED;
  press.x = Uint16(x);
  press.y = Uint16(y);
  return press;
}

class SubMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    dir.writeBmp("Bouton.bmp", 60, 30, NORMAL.r, NORMAL.g, NORMAL.b);
    dir.writeBmp("BoutonSur.bmp", 60, 30, HIGHLIGHTED.r, HIGHLIGHTED.g, HIGHLIGHTED.b);
    clearScreen();
  }
  void clearScreen() { SDL_FillRect(display.screen(), nullptr, 0); }
  Rgb at(int x, int y) { return colourAt(display.screen(), x, y); }

  TempWorkDir dir;
  Display display;
};

TEST_F(SubMenuTest, HitAreaLeavesOutTheFirstRowAndColumnAndTakesInTheLast) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 200);
  struct Case {
    int x, y, inside;
  } cases[] = {
      {100, 200, 0}, {101, 201, 1}, {159, 229, 1}, {160, 201, 0}, {101, 230, 0},
      {100, 215, 0}, {130, 200, 0}, {159, 215, 1}, {130, 229, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(button.isClicked(pressAt(c.x, c.y)), c.inside);
    button.trackMouse(display.screen(), c.x, c.y);
    EXPECT_EQ(button.getState(), c.inside ? 2 : 1);
  }
}

TEST_F(SubMenuTest, AnyButtonOfThePressCounts) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  for (Uint8 which : std::initializer_list<Uint8>{SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE,
                                                  SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP}) {
    SDL_MouseButtonEvent press = pressAt(10, 10);
    press.button = which;
    EXPECT_EQ(button.isClicked(press), 1);
  }
}

TEST_F(SubMenuTest, HoverDrawsOnlyWhenTheStateChanges) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  SDL_Surface* screen = display.screen();

  button.trackMouse(screen, 10, 10);
  button.trackMouse(screen, 20, 20);
  EXPECT_EQ(at(130, 115), BLACK) << "motions outside a normal button draw nothing";

  button.trackMouse(screen, 130, 115);
  EXPECT_EQ(button.getState(), 2);
  EXPECT_EQ(at(101, 101), HIGHLIGHTED);
  EXPECT_EQ(at(159, 129), HIGHLIGHTED);
  EXPECT_EQ(at(160, 115), BLACK);

  clearScreen();
  button.trackMouse(screen, 140, 120);
  EXPECT_EQ(at(130, 115), BLACK) << "a second motion inside draws nothing";

  button.trackMouse(screen, 10, 10);
  EXPECT_EQ(button.getState(), 1);
  EXPECT_EQ(at(130, 115), NORMAL) << "leaving redraws the normal picture at once";
}

TEST_F(SubMenuTest, OwnerHighlightIsClearedByTheFirstMotionOutside) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  button.setHighlighted();
  EXPECT_EQ(at(130, 115), BLACK) << "setHighlighted draws nothing";
  button.draw(display.screen());
  EXPECT_EQ(at(130, 115), HIGHLIGHTED);

  button.trackMouse(display.screen(), 500, 500);
  EXPECT_EQ(button.getState(), 1);
  EXPECT_EQ(at(130, 115), NORMAL);

  button.setHighlighted();
  button.setNormal();
  clearScreen();
  button.draw(display.screen());
  EXPECT_EQ(at(130, 115), NORMAL);
}

TEST_F(SubMenuTest, NewButtonIsNormalAtTheOrigin) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(button.getState(), 1);
  EXPECT_EQ(button.getWidth(), 60);
  EXPECT_EQ(button.getHeight(), 30);
  button.draw(display.screen());
  EXPECT_EQ(at(0, 0), NORMAL);
  EXPECT_EQ(at(59, 29), NORMAL);
  EXPECT_EQ(at(60, 29), BLACK);
}

TEST_F(SubMenuTest, HighlightedPictureIsCutToTheNormalSize) {
  dir.writeBmp("BoutonSur.bmp", 120, 70, HIGHLIGHTED.r, HIGHLIGHTED.g, HIGHLIGHTED.b);
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  button.setHighlighted();
  button.draw(display.screen());
  EXPECT_EQ(at(159, 129), HIGHLIGHTED);
  EXPECT_EQ(at(160, 110), BLACK);
  EXPECT_EQ(at(110, 130), BLACK);
  EXPECT_EQ(button.isClicked(pressAt(161, 101)), 0);
}

TEST_F(SubMenuTest, BlackIsTransparentInBothPictures) {
  SDL_Surface* picture = makeSurface(60, 30, NORMAL.r, NORMAL.g, NORMAL.b);
  SDL_Rect half = {0, 0, 30, 30};
  SDL_FillRect(picture, &half, 0);
  dir.savePicture("Bouton.bmp", picture);
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 0));
  SDL_FillRect(picture, &half, 0);
  dir.savePicture("BoutonSur.bmp", picture);
  SDL_FreeSurface(picture);

  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  SDL_Surface* screen = display.screen();
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  button.draw(screen);
  EXPECT_EQ(at(10, 10), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(40, 10), NORMAL);
  button.setHighlighted();
  button.draw(screen);
  EXPECT_EQ(at(10, 10), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(40, 10), HIGHLIGHTED);
}

// How a picture file can be bad; each must count as a missing picture.
enum Damage { Absent, Empty, Truncated, HeaderOnly, NotAPicture };

void damage(TempWorkDir& dir, const std::string& name, Damage how) {
  switch (how) {
    case Absent: dir.removePicture(name); break;
    case Empty: dir.writePicture(name, ""); break;
    case Truncated:
      dir.truncatePicture(name, 2000);  // header and a few rows of 60 x 30 x 3
      break;
    case HeaderOnly: dir.truncatePicture(name, 54); break;
    case NotAPicture:
      dir.writePicture(name,
                       std::string("BM this is not a picture at all") + std::string(200, '\x7f'));
      break;
  }
}

class SubMenuDamageTest : public SubMenuTest, public testing::WithParamInterface<Damage> {};

TEST_P(SubMenuDamageTest, MissingNormalPictureLeavesNoHitAreaAndFailsEachDraw) {
  damage(dir, "Bouton.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
  EXPECT_EQ(button.getWidth(), 0);
  EXPECT_EQ(button.getHeight(), 0);
  EXPECT_EQ(button.isClicked(pressAt(101, 101)), 0);
  button.trackMouse(display.screen(), 101, 101);
  EXPECT_EQ(button.getState(), 1);

  testing::internal::CaptureStdout();
  button.draw(display.screen());
  button.draw(display.screen());
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{DRAW_MESSAGE, DRAW_MESSAGE}));
  EXPECT_EQ(button.getState(), 1);
}

TEST_P(SubMenuDamageTest, MissingHighlightedPictureIsReportedOnceAndFailsWhenShown) {
  damage(dir, "BoutonSur.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
  EXPECT_EQ(button.getWidth(), 60);

  testing::internal::CaptureStdout();
  button.draw(display.screen());
  button.trackMouse(display.screen(), 10, 10);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{DRAW_MESSAGE}));
  EXPECT_EQ(at(10, 10), NORMAL);
}

TEST_P(SubMenuDamageTest, BothPicturesMissingIsReportedOnce) {
  damage(dir, "Bouton.bmp", GetParam());
  damage(dir, "BoutonSur.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
}

INSTANTIATE_TEST_SUITE_P(Damages, SubMenuDamageTest,
                         testing::Values(Absent, Empty, Truncated, HeaderOnly, NotAPicture));

TEST_F(SubMenuTest, SoundPicturesPrintNothing) {
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.draw(display.screen());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
