// The copy of what the screen shows, which lets a push send only what
// changed: after any push the screen shows, within the pushed rectangles,
// what the display surface holds there, however many bands changed and in
// whatever order; a switch of the video mode forgets the copy.
#include <gtest/gtest.h>

#include <vector>

#include "base/display.h"
#include "game_on_display.h"

namespace {

const SDL_Rect WHOLE_SCREEN = {0, 0, 800, 600};

class DisplayCopy : public testing::Test {
 protected:
  // The copy starts with a whole push.
  DisplayCopy() { presentWhole(screen()); }
  SDL_Surface* screen() const { return display.screen(); }
  testsupport::Display display;
};

// More bands than are sent one by one, listed from the bottom up: the one
// rectangle sent for them reaches from the topmost to the lowest.
TEST_F(DisplayCopy, ManyBandsListedBottomUpAreAllShown) {
  std::vector<SDL_Rect> lines;
  for (int i = 0; i < 100; ++i) {
    lines.push_back(SDL_Rect{Sint16(7 * i % 700), Sint16(590 - 5 * i), 40, 2});
  }
  Uint32 red = SDL_MapRGB(screen()->format, 255, 0, 0);
  for (SDL_Rect line : lines) SDL_FillRect(screen(), &line, red);
  presentRects(screen(), int(lines.size()), lines.data());
  for (const SDL_Rect& line : lines) {
    EXPECT_TRUE(presentedAsDrawn(screen(), line)) << "line at y " << line.y;
  }
}

// The first frame of a game changes the side panel row after row before
// the areas of the play field: every rectangle of the frame is shown, the
// paddle and the ball at the bottom among them.
TEST(DisplayFirstFrame, EveryRectangleOfAGamesFirstFrameIsShown) {
  testsupport::PlayedGame game(3, 1.0,
                               [](testsupport::TempWorkDir& dir) { dir.copyAllPictures(); });
  testing::internal::CaptureStdout();
  game->start();
  testing::internal::GetCapturedStdout();
  SDL_Rect rects[UPDATE_RECT_COUNT];
  game->collectUpdateRects(rects);
  game->playPass(false);  // its frame is drawn and pushed before any rule moves a thing
  for (int index = 0; index < UPDATE_RECT_COUNT; ++index) {
    EXPECT_TRUE(presentedAsDrawn(game->getScreen(), rects[index])) << "rectangle " << index;
  }
}

TEST_F(DisplayCopy, ASwitchOfTheVideoModeForgetsTheCopy) {
  ASSERT_TRUE(presentedAsDrawn(screen(), WHOLE_SCREEN));
  toggleFullScreen(screen());
  EXPECT_FALSE(presentedAsDrawn(screen(), WHOLE_SCREEN));
  presentWhole(screen());
  EXPECT_TRUE(presentedAsDrawn(screen(), WHOLE_SCREEN));
}

// Rectangles reaching past the screen are clipped before anything is kept.
TEST_F(DisplayCopy, RectanglesPastTheEdgesAreShownWithinTheScreen) {
  SDL_FillRect(screen(), nullptr, SDL_MapRGB(screen()->format, 0, 0, 255));
  SDL_Rect past[] = {{-20, -20, 100, 100}, {750, 550, 200, 200}, {0, 300, 65535, 10}};
  presentRects(screen(), 3, past);
  for (const SDL_Rect& rect : past) EXPECT_TRUE(presentedAsDrawn(screen(), rect));
  EXPECT_FALSE(presentedAsDrawn(screen(), WHOLE_SCREEN));
}

}  // namespace
