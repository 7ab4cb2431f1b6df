// The copy of what the screen shows, which lets a push send only what
// changed: after any push the screen shows, within the pushed rectangles,
// what the display surface holds there, however many bands changed and in
// whatever order; a switch of the video mode forgets the copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/window_events.h"
#include "game_on_display.h"
#include "push_log.h"
#include "screen/display.h"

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

// Reading what an event means asks nothing of the screen: the repaint an
// uncovering asks for is made by the loop that takes it (screen/turn.h).
TEST_F(DisplayCopy, ReadingAnUncoveringAsksNoRepaint) {
  SDL_Rect pushed = {10, 10, 20, 20};
  SDL_Rect left = {400, 300, 20, 20};
  Uint32 red = SDL_MapRGB(screen()->format, 255, 0, 0);
  SDL_FillRect(screen(), &pushed, red);
  SDL_FillRect(screen(), &left, red);
  EXPECT_EQ(translate(testsupport::exposeEvent()).kind, InputKind::Repaint);
  presentRects(screen(), 1, &pushed);
  EXPECT_TRUE(presentedAsDrawn(screen(), pushed));
  EXPECT_FALSE(presentedAsDrawn(screen(), left)) << "the push sent the whole screen";
}

// Rectangles reaching past the screen are clipped before anything is kept.
TEST_F(DisplayCopy, RectanglesPastTheEdgesAreShownWithinTheScreen) {
  SDL_FillRect(screen(), nullptr, SDL_MapRGB(screen()->format, 0, 0, 255));
  SDL_Rect past[] = {{-20, -20, 100, 100}, {750, 550, 200, 200}, {0, 300, 65535, 10}};
  presentRects(screen(), 3, past);
  for (const SDL_Rect& rect : past) EXPECT_TRUE(presentedAsDrawn(screen(), rect));
  EXPECT_FALSE(presentedAsDrawn(screen(), WHOLE_SCREEN));
}

// A caller that says where it drew has the same screen shown as one that
// does not: after every push, within the pushed rectangles what the display
// surface holds, elsewhere what was shown before; after a whole push, or the
// first push after a repaint is due, all of the surface.
enum class Act {
  DrawTold,     // fills the rectangle, and says so at the next push
  DrawUntold,   // fills it behind the copy's back, or before a push of another kind
  PushDrawnIn,  // presentRectsDrawnIn of the rectangle
  PushRects,    // presentRects of the rectangle
  PushWhole,
  Forget,   // forgetPresented
  Repaint,  // repaintWhole
};

struct Op {
  Act act;
  SDL_Rect rect;
};

const SDL_Rect LEFT = {100, 100, 10, 10};
const SDL_Rect RIGHT = {500, 300, 20, 20};
const SDL_Rect AROUND_LEFT = {90, 90, 40, 40};
const SDL_Rect NOWHERE = {0, 0, 0, 0};

struct DrawnInCase {
  const char* name;
  std::vector<Op> ops;
};

// The corner stays unsent to the end: the push of the twenty is not one
// after which nothing is left to send.
std::vector<Op> manyLeftUnsent() {
  const SDL_Rect corner = {790, 590, 5, 5};
  std::vector<Op> ops = {{Act::DrawTold, corner}, {Act::PushDrawnIn, RIGHT}};
  for (int i = 0; i < 20; ++i) {
    ops.push_back({Act::DrawTold, SDL_Rect{Sint16(30 * i), Sint16(20 + 25 * i), 8, 6}});
    ops.push_back({Act::PushDrawnIn, RIGHT});
  }
  ops.push_back({Act::PushDrawnIn, SDL_Rect{0, 0, 700, 580}});
  ops.push_back({Act::PushDrawnIn, corner});
  return ops;
}

const DrawnInCase DRAWN_IN_CASES[] = {
    {"a change outside the rectangles waits for a push that covers it",
     {{Act::DrawTold, LEFT},
      {Act::PushDrawnIn, RIGHT},
      {Act::PushDrawnIn, RIGHT},
      {Act::DrawTold, RIGHT},
      {Act::PushDrawnIn, AROUND_LEFT},
      {Act::PushDrawnIn, RIGHT}}},
    {"more changes left unsent than are kept apart", manyLeftUnsent()},
    {"after a push of rectangles",
     {{Act::DrawUntold, LEFT}, {Act::PushRects, RIGHT}, {Act::PushDrawnIn, AROUND_LEFT}}},
    {"after a whole push",
     {{Act::DrawTold, LEFT},
      {Act::PushDrawnIn, RIGHT},
      {Act::PushWhole, NOWHERE},
      {Act::DrawTold, RIGHT},
      {Act::PushDrawnIn, AROUND_LEFT},
      {Act::PushDrawnIn, RIGHT}}},
    {"after the copy was forgotten",
     {{Act::DrawTold, RIGHT},
      {Act::PushDrawnIn, AROUND_LEFT},
      {Act::DrawUntold, LEFT},
      {Act::Forget, NOWHERE},
      {Act::PushDrawnIn, AROUND_LEFT},
      {Act::PushDrawnIn, RIGHT}}},
    {"after a repaint came due",
     {{Act::DrawTold, LEFT},
      {Act::PushDrawnIn, RIGHT},
      {Act::Repaint, NOWHERE},
      {Act::PushDrawnIn, RIGHT}}},
};

// Where the shown picture and the model first differ, or "".
std::string firstDifference(const SDL_Surface* screen, const std::vector<Uint8>& shown,
                            const std::vector<Uint8>& model) {
  for (int y = 0; y < screen->h; ++y) {
    for (int x = 0; x < screen->w; ++x) {
      std::size_t at = std::size_t(y * screen->pitch + 2 * x);
      if (std::memcmp(&shown[at], &model[at], 2) != 0) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

TEST_F(DisplayCopy, TheRectanglesDrawnInShowWhatPresentRectsShows) {
  for (const DrawnInCase& c : DRAWN_IN_CASES) {
    SCOPED_TRACE(c.name);
    SDL_FillRect(screen(), nullptr, 0);
    presentWhole(screen());
    testsupport::PushLog log;
    std::vector<Uint8> model = log.shownPicture();
    std::vector<SDL_Rect> drawn;
    bool repaintDue = false;
    // The old display after a push of the rectangle.
    auto modelShowsSurface = [&](SDL_Rect rect) {
      SDL_Rect inside = rect;
      SDL_SetClipRect(screen(), &inside);
      SDL_GetClipRect(screen(), &inside);
      SDL_SetClipRect(screen(), nullptr);
      if (repaintDue) inside = WHOLE_SCREEN;
      repaintDue = false;
      for (int y = inside.y; y < inside.y + inside.h; ++y) {
        std::size_t at = std::size_t(y * screen()->pitch + 2 * inside.x);
        std::memcpy(&model[at], static_cast<Uint8*>(screen()->pixels) + at,
                    std::size_t(2 * inside.w));
      }
    };
    Uint32 colour = 0x0841;
    int step = 0;
    for (Op op : c.ops) {
      SCOPED_TRACE("step " + std::to_string(step++));
      switch (op.act) {
        case Act::DrawTold: drawn.push_back(op.rect); [[fallthrough]];
        case Act::DrawUntold:
          colour = (colour * 7 + 0x1234) & 0xFFFF;
          SDL_FillRect(screen(), &op.rect, colour);
          continue;
        case Act::PushDrawnIn: presentRectsDrawnIn(screen(), 1, &op.rect, drawn); break;
        case Act::PushRects: presentRects(screen(), 1, &op.rect); break;
        case Act::PushWhole:
          presentWhole(screen());
          op.rect = WHOLE_SCREEN;
          break;
        case Act::Forget: forgetPresented(); continue;
        case Act::Repaint:
          repaintWhole();
          repaintDue = true;
          continue;
      }
      drawn.clear();
      modelShowsSurface(op.rect);
      EXPECT_EQ(firstDifference(screen(), log.shownPicture(), model), "");
    }
    EXPECT_TRUE(log.showsSurface()) << "the last push leaves all of it shown";
  }
}

}  // namespace

namespace {

// Told where the caller drew, the display compares nothing else: a change
// made within the pushed rectangle but outside what the caller said it drew
// is not looked for, where presentRects would find and show it.
TEST_F(DisplayCopy, OnlyWhatTheCallerDrewIsComparedWithTheCopy) {
  SDL_Rect pushed = {100, 100, 200, 100};
  SDL_Rect said = {100, 100, 20, 20};
  SDL_Rect unsaid = {250, 150, 10, 10};
  Uint32 green = SDL_MapRGB(screen()->format, 0, 255, 0);
  SDL_FillRect(screen(), &said, green);
  SDL_FillRect(screen(), &unsaid, green);
  presentRectsDrawnIn(screen(), 1, &pushed, {said});
  EXPECT_TRUE(presentedAsDrawn(screen(), said));
  EXPECT_FALSE(presentedAsDrawn(screen(), unsaid));
  presentRects(screen(), 1, &pushed);
  EXPECT_TRUE(presentedAsDrawn(screen(), unsaid));
}

}  // namespace
