// The frame: the 116 rectangles handed to the display, the score counting
// up, the digits of the side panel and the pictures chosen for the paddle.
#include <gtest/gtest.h>

#include "game/panel_digits.h"
#include "game_on_display.h"
#include "objects/capsule.h"
#include "objects/grids.h"
#include "rect_checks.h"

using testsupport::passOn;
using testsupport::pixelAt;
using testsupport::PlayedGame;

namespace {

// Digit d of the strip in a colour of its own, none of them black (the key).
SDL_Color digitColour(int digit) {
  return SDL_Color{Uint8(16 + 24 * digit), Uint8(248 - 16 * digit), Uint8(64 + 8 * digit), 0};
}

// The ten digits, each a block of its colour; the caller frees it.
SDL_Surface* digitStrip() {
  SDL_Surface* strip = SDL_CreateRGBSurface(SDL_SWSURFACE, 160, 23, 16, 0xF800, 0x07E0, 0x001F, 0);
  for (int digit = 0; digit < 10; ++digit) {
    SDL_Rect cell = {Sint16(16 * digit), 0, 16, 23};
    SDL_Color c = digitColour(digit);
    SDL_FillRect(strip, &cell, SDL_MapRGB(strip->format, c.r, c.g, c.b));
  }
  return strip;
}

void panelPictures(testsupport::TempWorkDir& dir) {
  SDL_Surface* strip = digitStrip();
  testsupport::savePicture(dir, "Score.bmp", strip);
  SDL_FreeSurface(strip);
  testsupport::writeSolidPicture(dir, "BordureGauche.bmp", 7, 600, 8, 8, 8);
  testsupport::writeSolidPicture(dir, "BordureHaut.bmp", 607, 7, 8, 8, 8);
  testsupport::writeSolidPicture(dir, "FondInfos.jpg", 200, 600, 40, 80, 120);
  testsupport::writeSolidPicture(dir, "Raquette.bmp", 225, 15, 200, 0, 0);
  testsupport::writeSolidPicture(dir, "RaquetteTir.bmp", 225, 15, 0, 0, 200);
}

// The digit drawn with its top left corner at (x, y), or 99 for none.
Uint16 digitAt(SDL_Surface* screen, int x, int y) {
  Uint32 pixel = pixelAt(screen, x + 8, y + 11);
  for (int digit = 0; digit < 10; ++digit) {
    SDL_Color c = digitColour(digit);
    if (pixel == testsupport::displayColour(screen, c.r, c.g, c.b)) return Uint16(digit);
  }
  return 99;
}

// The digits of the score as drawn, most significant first.
std::string scoreShown(SDL_Surface* screen) {
  std::string digits;
  for (int x = 750; x >= 0; x -= 16) {
    Uint16 digit = digitAt(screen, x, 75);
    if (digit == 99) break;
    digits.insert(digits.begin(), char('0' + digit));
  }
  return digits;
}

struct PanelGame : PlayedGame {
  PanelGame() : PlayedGame(3, 1.0, panelPictures) {
    testing::internal::CaptureStdout();
    game->start();
    game->playPass(false);
    testing::internal::GetCapturedStdout();
  }
  Uint16 colour(Uint8 r, Uint8 g, Uint8 b) {
    return testsupport::displayColour(game->getScreen(), r, g, b);
  }
  Uint16 digitAt(int x, int y) { return ::digitAt(game->getScreen(), x, y); }
  std::string scoreShown() { return ::scoreShown(game->getScreen()); }
};

using testsupport::sameRect;

#define EXPECT_RECT(actual, expected, what) \
  EXPECT_TRUE(sameRect(actual, expected))   \
      << what << ": " << actual.x << "," << actual.y << "," << actual.w << "," << actual.h

// Every rectangle worked out by hand from the objects' rules, in a scene
// where the moving ones are told apart: ball 0 just launched from the
// paddle, ball 1 set moving below the bricks, the capsule of cell 8 a step
// into its fall, shot 0 just fired and the other shots ready.
TEST(UpdateRects, TheHundredSixteenInTheirOrder) {
  PanelGame game;  // ball 0 rests on the paddle, at 303
  game->giveCapsule(ShootingPaddle);
  game->placeBall(1, 303, 400, 3, 4);
  capsuleGrid[8]->release();
  testsupport::pushButton(0, 0);
  passOn(*game);
  SDL_Rect rects[UPDATE_RECT_COUNT];
  game->collectUpdateRects(rects);

  EXPECT_RECT(rects[0], (SDL_Rect{600, 0, 200, 600}), "side panel");
  EXPECT_RECT(rects[1], (SDL_Rect{0, 0, 7, 600}), "left border");
  EXPECT_RECT(rects[2], (SDL_Rect{0, 0, 607, 7}), "top border");
  EXPECT_RECT(rects[3], (SDL_Rect{0, 100, 607, 250}), "brick area");
  EXPECT_RECT(rects[4], (SDL_Rect{0, 585, 607, 15}), "paddle, the strip it moves in");
  // Launched along (1, -3) at speed 4: a step of (1.26, -3.79) to
  // (304.26, 575.21), drawn at (298, 569); 12 + 1.26 and 12 + 3.79 wide and
  // high, plus 5, from 1.26 to the left of the picture.
  EXPECT_RECT(rects[5], (SDL_Rect{296, 569, 18, 20}), "ball 0");
  // Along (3, 4) at speed 4: a step of (2.4, 3.2) to (305.4, 403.2), drawn
  // at (299, 397); the rectangle reaches back to where it was.
  EXPECT_RECT(rects[6], (SDL_Rect{296, 393, 19, 20}), "ball 1");
  for (int i = 2; i < BALL_COUNT; ++i) {
    EXPECT_RECT(rects[5 + i], (SDL_Rect{0, 573, 607, 12}), "ball " << i << ", out");
  }
  for (int cell = 0; cell < GRID_CELLS; ++cell) {
    const int row = cell / GRID_COLUMNS, column = cell % GRID_COLUMNS;
    const int fallen = cell == 8 ? 2 : 0;
    SDL_Rect expected = {Sint16(50 * column + 20), Sint16(30 * row + 107 + fallen - 2), 24, 17};
    EXPECT_RECT(rects[10 + cell], expected, "capsule " << cell);
  }
  // Fired from the paddle's centre at 595, one step up at once.
  EXPECT_RECT(rects[106], (SDL_Rect{298, 584, 10, 16}), "shot 0");
  for (int i = 1; i < SHOT_COUNT; ++i) {
    EXPECT_RECT(rects[106 + i], (SDL_Rect{0, 8, 607, 10}), "shot " << i << ", ready");
  }
}

TEST(UpdateRects, BordersWithoutPicturesGiveEmptyRectangles) {
  PlayedGame game;
  SDL_Rect rects[UPDATE_RECT_COUNT];
  game->collectUpdateRects(rects);
  EXPECT_RECT(rects[1], (SDL_Rect{0, 0, 0, 0}), "left border");
  EXPECT_RECT(rects[2], (SDL_Rect{0, 0, 0, 0}), "top border");
  EXPECT_RECT(rects[106], (SDL_Rect{0, 0, 0, 0}), "a shot that is off");
}

TEST(Score, CountsUpByAHundredAPassUntilItMeetsTheScore) {
  PanelGame game;
  game->giveCapsule(Points10000);
  for (int pass = 1; pass <= 100; ++pass) {
    passOn(*game);
    ASSERT_EQ(game->getShownScore(), 100 * pass);
  }
  passOn(*game);
  EXPECT_EQ(game->getShownScore(), 10000);
  EXPECT_EQ(game.scoreShown(), "0010000");
}

TEST(Score, ShowsSevenDigitsAtLeastAndMoreWhenTheScoreHasThem) {
  testsupport::Display display;
  SDL_Surface* screen = display.screen();
  SDL_Surface* digits = digitStrip();
  const struct {
    int score;
    const char* shown;
  } cases[] = {{0, "0000000"},       {100, "0000100"},       {1234600, "1234600"},
               {9999900, "9999900"}, {12346000, "12346000"}, {102030400, "102030400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    SDL_FillRect(screen, nullptr, 0);
    drawScoreDigits(digits, screen, c.score);
    EXPECT_EQ(scoreShown(screen), c.shown);
  }
  SDL_FillRect(screen, nullptr, 0);
  drawScoreDigits(digits, screen, 12346000);
  EXPECT_EQ(digitAt(screen, 638, 75), 1) << "the eighth digit, left of the seventh";
  SDL_FreeSurface(digits);
}

TEST(Panel, LivesAndLevelDigits) {
  PanelGame game;
  EXPECT_EQ(game.digitAt(654, 180), 3);
  EXPECT_EQ(game.digitAt(654, 285), 0) << "the first level shows 0";
  game->giveCapsule(ExtraLife);
  testsupport::pushKey(SDLK_n);
  passOn(*game);
  testsupport::pushKey(SDLK_SPACE);
  passOn(*game);
  passOn(*game);
  EXPECT_EQ(game.digitAt(654, 180), 4);
  EXPECT_EQ(game.digitAt(654, 285), 1);
  // Past nine lives the cell lies beyond the strip: nothing is drawn.
  for (int i = 0; i < 8; ++i) game->giveCapsule(ExtraLife);
  passOn(*game);
  EXPECT_EQ(game->getLives(), 12);
  EXPECT_EQ(game.digitAt(654, 180), 99);
}

TEST(Panel, TheInfoPictureLeavesOutItsLastSevenColumnsAndRows) {
  PanelGame game;
  SDL_Surface* screen = game->getScreen();
  Uint16 panel = game.colour(40, 80, 120);
  EXPECT_EQ(pixelAt(screen, 607, 0), panel);
  EXPECT_EQ(pixelAt(screen, 799, 592), panel);
  EXPECT_EQ(pixelAt(screen, 700, 593), 0);
  EXPECT_EQ(pixelAt(screen, 606, 300), 0);
}

TEST(Paddle, DrawnWithThePictureOfItsForm) {
  PanelGame game;
  SDL_Surface* screen = game->getScreen();
  EXPECT_EQ(pixelAt(screen, 303, 592), game.colour(200, 0, 0));
  game->giveCapsule(ShootingPaddle);
  passOn(*game);
  EXPECT_EQ(pixelAt(screen, 303, 592), game.colour(0, 0, 200));
  EXPECT_EQ(pixelAt(screen, 266, 592), game.colour(0, 0, 200)) << "75 wide from x 266";
  EXPECT_EQ(pixelAt(screen, 265, 592), 0);
  EXPECT_EQ(pixelAt(screen, 340, 592), game.colour(0, 0, 200));
  EXPECT_EQ(pixelAt(screen, 341, 592), 0);
}

}  // namespace

namespace {

TEST(UpdateRects, EmptyRectanglesAreLeftOutOfTheDisplayUpdateInTheirOrder) {
  SDL_Rect rects[] = {{600, 0, 200, 600}, {0, 0, 0, 0},    {5, 5, 0, 3}, {0, 585, 607, 15},
                      {7, 7, 4, 0},       {0, 8, 607, 10}, {0, 0, 0, 0}};
  ASSERT_EQ(withoutEmptyRects(rects, 7), 3);
  EXPECT_RECT(rects[0], (SDL_Rect{600, 0, 200, 600}), "first");
  EXPECT_RECT(rects[1], (SDL_Rect{0, 585, 607, 15}), "second");
  EXPECT_RECT(rects[2], (SDL_Rect{0, 8, 607, 10}), "third");
}

}  // namespace
