// Each object draws its own sheet cell onto its screen rectangle, only in the
// states in which it is seen, and drawing changes none of its rectangles.
#include <gtest/gtest.h>

#include <functional>

#include "base/constants.h"
#include "objects/ball.h"
#include "objects/brick.h"
#include "objects/capsule.h"
#include "objects/paddle.h"
#include "objects/shot.h"
#include "rect_checks.h"
#include "support.h"

namespace {

using testsupport::sameRect;

// Draws objects from sheets that are black except for one red cell, then scans the display to see
// which pixels turned red. A wrong source cell, a wrong place or a draw in a state that should
// stay unseen all show up as a mismatch. The tests put an object into a state, pass its draw call
// to drawsExactly and then compare its rectangles with those from before. The fixture owns the
// display and the sheets, so the tests free nothing themselves.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() : screen(display.screen()), red(SDL_MapRGB(screen->format, 255, 0, 0)) {}

  ~DrawTest() override {
    // The destructor body runs before the members are destroyed, so the sheets go while the
    // display still exists. The screen surface belongs to the display and is not freed here.
    for (SDL_Surface* sheet : sheets) SDL_FreeSurface(sheet);
  }

  // A black sheet in the display's format with one red cell.
  SDL_Surface* sheet(int w, int h, SDL_Rect cell) {
    // Taking the display's depth and masks gives red the same pixel value on the sheet and on the
    // screen, which the exact comparison in drawsExactly relies on.
    const SDL_PixelFormat* f = screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                          f->Bmask, f->Amask);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_FillRect(s, &cell, SDL_MapRGB(s->format, 255, 0, 0));
    sheets.push_back(s);
    return s;
  }

  // An empty rectangle paints no pixel, whereas a null pointer would make SDL fill the whole sheet
  // red.
  SDL_Surface* blackSheet(int w, int h) { return sheet(w, h, SDL_Rect{0, 0, 0, 0}); }

  // Clears the display, draws, and tells whether exactly the given area
  // (clipped to the display) came out red.
  bool drawsExactly(const std::function<void()>& draw, SDL_Rect area) {
    // Wipes what an earlier draw left, so one test can call this several times.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    draw();
    // SDL asks for the lock before pixels are read directly. The scan notes a mismatch and carries
    // on instead of returning, so the unlock below is reached in either case.
    SDL_LockSurface(screen);
    bool exact = true;
    for (int y = 0; y < screen->h; ++y) {
      // The pitch is in bytes, so the row offset is added to a byte pointer before the cast.
      // Reading Uint16 holds only for a display with 16 bits a pixel.
      const Uint16* row = reinterpret_cast<const Uint16*>(
          static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
      for (int x = 0; x < screen->w; ++x) {
        const bool inside =
            x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
        // Fails both for a red pixel outside the area and for a missing one inside it.
        if ((row[x] == red) != inside) exact = false;
      }
    }
    SDL_UnlockSurface(screen);
    return exact;
  }

  // No pixel lies inside an empty area, so drawsExactly then demands that no red appears at all.
  static SDL_Rect nothing() { return SDL_Rect{0, 0, 0, 0}; }

  // Members are initialised in this order: screen comes from display, and red needs the format of
  // screen. Moving them would read a member before it is set.
  testsupport::Display display;
  SDL_Surface* screen;
  Uint32 red;
  std::vector<SDL_Surface*> sheets;
};

TEST_F(DrawTest, PaddleDrawsTheCellOfItsWidthAndKeepsItsRectsAtTheWall) {
  SDL_Surface* pictures = sheet(225, 15, SDL_Rect{125, 0, 100, 15});
  Paddle paddle;
  paddle.moveBy(-1000);
  paddle.grow();  // 100 wide around 44: starts 6 pixels left of the screen
  // SDL's blit writes the clipped rectangle back into the destination it is given, so draw() has
  // to keep its own rectangle out of that. Here x is -6, and 100 - 6 = 94 pixels remain visible.
  const SDL_Rect before = paddle.getScreenRect();
  EXPECT_TRUE(drawsExactly([&] { paddle.draw(pictures, screen); }, SDL_Rect{0, 585, 94, 15}));
  EXPECT_TRUE(sameRect(paddle.getScreenRect(), before));
  EXPECT_TRUE(sameRect(paddle.getSourceRect(), SDL_Rect{125, 0, 100, 15}));
}

TEST_F(DrawTest, BrickDrawsTheCellOfItsType) {
  // Hard2 is type 5, so its cell starts at 5 * 50 = 250 in a sheet of 11 types.
  SDL_Surface* bricks = sheet(550, 30, SDL_Rect{250, 0, 50, 30});
  Brick brick(Hard2, GridCell{2, 3});
  EXPECT_TRUE(drawsExactly([&] { brick.draw(bricks, screen); }, SDL_Rect{157, 160, 50, 30}));
  EXPECT_TRUE(sameRect(brick.getScreenRect(), SDL_Rect{157, 160, 50, 30}));
}

TEST_F(DrawTest, CapsuleDrawsFromItsOwnSheetOnlyWhileFalling) {
  SDL_Surface* bonus = sheet(192, 15, SDL_Rect{48, 0, 24, 15});
  SDL_Surface* penalty = sheet(72, 15, SDL_Rect{24, 0, 24, 15});
  // The black sheets stand in for the one a capsule must not use: a picture taken from there would
  // leave its area without red.
  SDL_Surface* blackBonus = blackSheet(192, 15);
  SDL_Surface* blackPenalty = blackSheet(72, 15);

  Capsule good(Points10000, true, GridCell{1, 2});
  Capsule bad(NarrowerPaddle, false, GridCell{1, 2});
  EXPECT_TRUE(drawsExactly([&] { good.draw(bonus, penalty, screen); }, nothing()));
  good.release();
  bad.release();
  EXPECT_TRUE(
      drawsExactly([&] { good.draw(bonus, blackPenalty, screen); }, SDL_Rect{120, 137, 24, 15}));
  EXPECT_TRUE(
      drawsExactly([&] { bad.draw(blackBonus, penalty, screen); }, SDL_Rect{120, 137, 24, 15}));
  EXPECT_TRUE(sameRect(good.getUpdateRect(), SDL_Rect{120, 135, 24, 17}));

  // From y = 137 the capsule needs 224 passes to reach 585 and one more to be lost; the remaining
  // passes change nothing.
  for (int pass = 0; pass < 300; ++pass) bad.fall();
  ASSERT_EQ(bad.getState(), CapsuleState::Over);
  EXPECT_TRUE(drawsExactly([&] { bad.draw(bonus, penalty, screen); }, nothing()));
}

TEST_F(DrawTest, BallIsDrawnOnlyRestingOrMoving) {
  SDL_Surface* picture = sheet(12, 12, SDL_Rect{0, 0, 12, 12});
  Paddle paddle;
  // The ball is linked to these variables by address, so they have to live as long as it does.
  double speed = 4.0;
  int lives = 3;
  int ballsInPlay = 1;
  Ball ball;
  ball.link(&paddle, &speed, LivesCounter{&lives}, BallsInPlayCounter{&ballsInPlay});
  EXPECT_TRUE(drawsExactly([&] { ball.draw(picture, screen); }, nothing()));
  ball.setState(BallState::Respawn);
  EXPECT_TRUE(drawsExactly([&] { ball.draw(picture, screen); }, nothing()));
  // Respawn lasts until an update, which puts the ball on the paddle: 303 - 6 = 297 across, and
  // 585 - 12 = 573 down.
  ball.update();
  ASSERT_EQ(ball.getState(), BallState::Resting);
  EXPECT_TRUE(drawsExactly([&] { ball.draw(picture, screen); }, SDL_Rect{297, 573, 12, 12}));
  ball.launch();
  // Copied before the draw, so that a change made by draw() itself would be noticed.
  const SDL_Rect moved = ball.getScreenRect();
  const SDL_Rect refreshed = ball.getUpdateRect();
  EXPECT_TRUE(drawsExactly([&] { ball.draw(picture, screen); }, moved));
  EXPECT_TRUE(sameRect(ball.getUpdateRect(), refreshed));
}

TEST_F(DrawTest, ShotIsDrawnOnlyInFlight) {
  SDL_Surface* picture = sheet(10, 10, SDL_Rect{0, 0, 10, 10});
  Paddle paddle;
  int shotsInFlight = 0;
  Shot shot;
  shot.link(&paddle, &shotsInFlight);
  EXPECT_TRUE(drawsExactly([&] { shot.draw(picture, screen); }, nothing()));
  shot.arm();
  // An armed shot waits unseen on the paddle even after an update has set its rectangles; only
  // fire() makes it visible.
  shot.update();
  EXPECT_TRUE(drawsExactly([&] { shot.draw(picture, screen); }, nothing()));
  shot.fire();
  EXPECT_TRUE(drawsExactly([&] { shot.draw(picture, screen); }, SDL_Rect{298, 584, 10, 10}));
  EXPECT_TRUE(sameRect(shot.getScreenRect(), SDL_Rect{298, 584, 10, 10}));
}

}  // namespace
