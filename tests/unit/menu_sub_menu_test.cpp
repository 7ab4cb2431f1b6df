// The picture button: its strict hit area, the hover rule that reports a
// change and draws nothing, its colour key and clipping, and pictures that
// are missing or damaged.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "case_names.h"
#include "menu/sub_menu.h"
#include "menu_fixture.h"
#include "support.h"

using namespace testsupport;

namespace {

const char* const NORMAL_FILE = "./images/Bouton.bmp";
const char* const HIGHLIGHTED_FILE = "./images/BoutonSur.bmp";
const std::string LOAD_MESSAGE = "Probleme dans SubMenu pour charger l'image";
const std::string DRAW_MESSAGE = "Problème de dans l'affichage_image";

// The casts narrow to the event's unsigned 16 bit fields, so a negative coordinate would wrap: -1
// becomes 65535.
SDL_MouseButtonEvent pressAt(int x, int y) {
  SDL_MouseButtonEvent press = {};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button = SDL_BUTTON_LEFT;
  press.state = SDL_PRESSED;
  press.x = Uint16(x);
  press.y = Uint16(y);
  return press;
}

// Writes two sound 60 x 30 pictures before the test body runs, so a test that wants another
// picture must replace the file before it builds its SubMenu. The screen starts black, which lets
// BLACK stand for a place not drawn on.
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

// At (100, 200) the 60 x 30 picture covers x 100 to 159 and y 200 to 229, but a hit needs x from
// 101 and y from 201. So (100, 215) lies on the picture and still misses, while (159, 229) hits.
TEST_F(SubMenuTest, HitAreaLeavesOutTheFirstRowAndColumnAndTakesInTheLast) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 200);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {100, 200, false}, {101, 201, true},  {159, 229, true}, {160, 201, false}, {101, 230, false},
      {100, 215, false}, {130, 200, false}, {159, 215, true}, {130, 229, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(button.isClicked(pressAt(c.x, c.y)), c.inside);
    button.trackMouse(c.x, c.y);
    EXPECT_EQ(button.getState(), c.inside ? ButtonState::Highlighted : ButtonState::Normal);
  }
}

// The button stays at the origin, so (10, 10) is inside. The wheel is in the list because this SDL
// reports a turn of it as a button press.
TEST_F(SubMenuTest, AnyButtonOfThePressCounts) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  for (Uint8 which : std::initializer_list<Uint8>{SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE,
                                                  SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP}) {
    SDL_MouseButtonEvent press = pressAt(10, 10);
    press.button = which;
    EXPECT_TRUE(button.isClicked(press));
  }
}

TEST_F(SubMenuTest, HoverReportsOnlyChangesAndDrawsNothing) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  // The steps run in order on one button, so changed depends on the step before: (130, 115) enters
  // and gives true, (140, 120) is still inside and gives false, (10, 10) leaves and gives true
  // again.
  struct Step {
    int x, y;
    bool changed;
    ButtonState state;
  } steps[] = {
      {10, 10, false, ButtonState::Normal},       {20, 20, false, ButtonState::Normal},
      {130, 115, true, ButtonState::Highlighted}, {140, 120, false, ButtonState::Highlighted},
      {10, 10, true, ButtonState::Normal},        {101, 101, true, ButtonState::Highlighted},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
    EXPECT_EQ(button.trackMouse(step.x, step.y), step.changed);
    EXPECT_EQ(button.getState(), step.state);
    EXPECT_EQ(at(130, 115), BLACK) << "the owner draws, at its own step";
  }
  button.draw(display.screen());
  EXPECT_EQ(at(101, 101), HIGHLIGHTED);
  EXPECT_EQ(at(159, 129), HIGHLIGHTED);
  EXPECT_EQ(at(160, 115), BLACK);
}

// The highlight is set with no pointer over the button. trackMouse compares with the stored state,
// so the first motion, to (500, 500), counts as a change.
TEST_F(SubMenuTest, OwnerHighlightIsClearedByTheFirstMotionOutside) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  button.setHighlighted();
  EXPECT_EQ(at(130, 115), BLACK) << "setHighlighted draws nothing";
  button.draw(display.screen());
  EXPECT_EQ(at(130, 115), HIGHLIGHTED);

  EXPECT_TRUE(button.trackMouse(500, 500));
  EXPECT_EQ(button.getState(), ButtonState::Normal);
  button.draw(display.screen());
  EXPECT_EQ(at(130, 115), NORMAL);

  button.setHighlighted();
  button.setNormal();
  // The normal picture is still on the screen from the draw above; without clearing, a draw that
  // did nothing would pass too.
  clearScreen();
  button.draw(display.screen());
  EXPECT_EQ(at(130, 115), NORMAL);
}

TEST_F(SubMenuTest, NewButtonIsNormalAtTheOrigin) {
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(button.getState(), ButtonState::Normal);
  EXPECT_EQ(button.getWidth(), 60);
  EXPECT_EQ(button.getHeight(), 30);
  button.draw(display.screen());
  EXPECT_EQ(at(0, 0), NORMAL);
  EXPECT_EQ(at(59, 29), NORMAL);
  EXPECT_EQ(at(60, 29), BLACK);
}

// The file is 120 x 70, but the normal picture's 60 x 30 rules both drawing and hits: x 160 and y
// 130 are the first places past the cut, and a press at x 161 misses.
TEST_F(SubMenuTest, HighlightedPictureIsCutToTheNormalSize) {
  dir.writeBmp("BoutonSur.bmp", 120, 70, HIGHLIGHTED.r, HIGHLIGHTED.g, HIGHLIGHTED.b);
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  button.setHighlighted();
  button.draw(display.screen());
  EXPECT_EQ(at(159, 129), HIGHLIGHTED);
  EXPECT_EQ(at(160, 110), BLACK);
  EXPECT_EQ(at(110, 130), BLACK);
  EXPECT_FALSE(button.isClicked(pressAt(161, 101)));
}

// Both files get a black left half, x 0 to 29, and a coloured right half. One surface serves for
// both, so the first file must be saved before the refill.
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
  // On the usual black screen a black pixel drawn and one left out would look the same; white
  // tells them apart.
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

// Spoils a picture that SetUp has already written, so it must run before the SubMenu is built.
// NotAPicture begins with the BM mark of a real bitmap, so the first two bytes are not enough to
// refuse it, and the padding makes it longer than a bitmap's headers.
void damage(TempWorkDir& dir, const std::string& name, Damage how) {
  switch (how) {
    case Absent: dir.removePicture(name); break;
    case Empty: dir.writePicture(name, ""); break;
    case Truncated:
      dir.truncatePicture(name, 2000);  // header and a few rows of 60 x 30 x 3
      break;
    // 54 bytes are the two standard bitmap headers, 14 and 40, with no pixel after them.
    case HeaderOnly: dir.truncatePicture(name, 54); break;
    case NotAPicture:
      dir.writePicture(name,
                       std::string("BM this is not a picture at all") + std::string(200, '\x7f'));
      break;
  }
}

// The enumerator's value is the index into names, so the words must keep the order of Damage, and
// a new kind needs its word here.
void PrintTo(Damage damage, std::ostream* out) {
  const char* names[] = {"absent", "empty", "truncated", "header only", "not a picture"};
  *out << names[damage];
}

class SubMenuDamageTest : public SubMenuTest, public testing::WithParamInterface<Damage> {};

// The size comes from the normal picture: without it width and height are 0, no point is inside,
// and hovering has nothing to report. The constructor prints its line once, a failed draw prints
// one every time.
TEST_P(SubMenuDamageTest, MissingNormalPictureLeavesNoHitAreaAndFailsEachDraw) {
  damage(dir, "Bouton.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.setPosition(100, 100);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
  EXPECT_EQ(button.getWidth(), 0);
  EXPECT_EQ(button.getHeight(), 0);
  EXPECT_FALSE(button.isClicked(pressAt(101, 101)));
  EXPECT_FALSE(button.trackMouse(101, 101));
  EXPECT_EQ(button.getState(), ButtonState::Normal);

  testing::internal::CaptureStdout();
  button.draw(display.screen());
  button.draw(display.screen());
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{DRAW_MESSAGE, DRAW_MESSAGE}));
  EXPECT_EQ(button.getState(), ButtonState::Normal);
}

// Size and hover still work, since they rest on the normal picture. The first draw prints nothing,
// trackMouse switches to the missing picture, and the second draw prints one line and leaves the
// pixels alone.
TEST_P(SubMenuDamageTest, MissingHighlightedPictureIsReportedOnceAndFailsWhenShown) {
  damage(dir, "BoutonSur.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
  EXPECT_EQ(button.getWidth(), 60);

  testing::internal::CaptureStdout();
  button.draw(display.screen());
  EXPECT_TRUE(button.trackMouse(10, 10));
  button.draw(display.screen());
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{DRAW_MESSAGE}));
  EXPECT_EQ(at(10, 10), NORMAL) << "the failed draw left the normal picture";
}

// Two failed loads give one line, so the message stands for the button and not for a file.
TEST_P(SubMenuDamageTest, BothPicturesMissingIsReportedOnce) {
  damage(dir, "Bouton.bmp", GetParam());
  damage(dir, "BoutonSur.bmp", GetParam());
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{LOAD_MESSAGE}));
}

INSTANTIATE_TEST_SUITE_P(Damages, SubMenuDamageTest,
                         testing::Values(Absent, Empty, Truncated, HeaderOnly, NotAPicture),
                         testsupport::NamedByValue());

TEST_F(SubMenuTest, SoundPicturesPrintNothing) {
  testing::internal::CaptureStdout();
  SubMenu button(NORMAL_FILE, HIGHLIGHTED_FILE);
  button.draw(display.screen());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
