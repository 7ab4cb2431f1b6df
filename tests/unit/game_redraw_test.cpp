// Play draws its frame again only where it changed. After every pass of a
// long game, with the demonstration and a player, balls, shots, capsules,
// the score counting, a pause and a new level, the display surface holds
// the frame drawn whole, and the screen shows what drawing the whole frame
// and pushing the pass's rectangles showed: within each rectangle the
// frame, elsewhere what was shown before, and after a waiting screen or
// the pause, which push all of the screen, the display surface.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "game_on_display.h"
#include "objects/capsule.h"
#include "objects/grids.h"
#include "push_log.h"

namespace {

using testsupport::pushButton;
using testsupport::pushKey;

constexpr int PASSES = 3000;
constexpr int DEMO_PASSES = 1200;

// Where two pictures of the screen's size and format first differ, or "".
std::string firstDifference(const SDL_Surface* format, const Uint8* a, const Uint8* b) {
  int bytes = format->format->BytesPerPixel;
  for (int y = 0; y < format->h; ++y) {
    const Uint8* rowA = a + y * format->pitch;
    const Uint8* rowB = b + y * format->pitch;
    if (std::memcmp(rowA, rowB, std::size_t(format->w * bytes)) == 0) continue;
    int x = 0;
    while (std::memcmp(rowA + x * bytes, rowB + x * bytes, std::size_t(bytes)) == 0) ++x;
    std::ostringstream at;
    at << "first at " << x << "," << y;
    return at.str();
  }
  return "";
}

const Uint8* pixelsOf(const SDL_Surface* surface) {
  return static_cast<const Uint8*>(surface->pixels);
}

struct RedrawnGame : testsupport::PlayedGame {
  RedrawnGame()
      : PlayedGame(9, 1.0, [](testsupport::TempWorkDir& pictures) { pictures.copyAllPictures(); }) {
    testing::internal::CaptureStdout();
    game->start();
    testing::internal::GetCapturedStdout();
    SDL_Surface* screen = game->getScreen();
    const SDL_PixelFormat* f = screen->format;
    whole = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, f->BitsPerPixel, f->Rmask,
                                 f->Gmask, f->Bmask, f->Amask);
    // The pause and the next level's screen end at their first turn.
    driver.onTurn = [](int) {
      pushKey(SDLK_p);
      pushKey(SDLK_SPACE);
    };
    // The pass's frame is drawn and pushed before its rules move a thing:
    // its first push is the moment to draw the frame whole.
    log.onPush([this] {
      if (!frameDue) return;
      frameDue = false;
      SDL_FillRect(whole, nullptr, SDL_MapRGB(whole->format, 255, 0, 255));
      game->drawFrame(whole);
      surfaceAtPush =
          firstDifference(game->getScreen(), pixelsOf(game->getScreen()), pixelsOf(whole));
      game->collectUpdateRects(rects);
    });
    oldShown = log.shownPicture();
  }
  ~RedrawnGame() { SDL_FreeSurface(whole); }
  RedrawnGame(const RedrawnGame&) = delete;
  RedrawnGame& operator=(const RedrawnGame&) = delete;

  // What the player and the game do before pass p.
  void prepare(int p) {
    if (game->getLives() < 3) game->giveCapsule(ExtraLife);
    if (p == 300) game->giveCapsule(ExtraBall);
    // The paddle moves every pass, the demonstration's too while its ball
    // rests: every frame differs from the one before it.
    testsupport::pushMotion(0, 0, (p / 30) % 2 == 0 ? 4 : -4);
    if (p % 12 == 0) pushButton(0, 0);  // launches a resting ball, fires a shot
    if (p < DEMO_PASSES) return;
    if (p == DEMO_PASSES + 10 || p == 2450) game->giveCapsule(ShootingPaddle);
    if (p % 150 == 20) {
      for (int i = 1; i < BALL_COUNT; ++i)
        game->placeBall(i, 60 + 110 * i, 380 + 7 * i, 2 * i - 5, -3);
    }
    if (p % 40 == 5) capsuleGrid[(p / 40 * 37) % GRID_CELLS]->release();
    if (p % 200 == 100) game->giveCapsule(Points10000);
    if (p == 1700) game->giveCapsule(WiderPaddle);
    if (p == 1900) game->giveCapsule(NarrowerPaddle);
    if (p == 2000 || p == 2600) pushKey(SDLK_p);
    if (p == 2300) pushKey(SDLK_n);
  }

  // The old display: within each rectangle of the pass, the frame.
  void showAsPushed() {
    SDL_Surface* screen = game->getScreen();
    int bytes = screen->format->BytesPerPixel;
    for (const SDL_Rect& rect : rects) {
      int left = std::max(0, int(rect.x));
      int top = std::max(0, int(rect.y));
      int right = std::min(screen->w, rect.x + int(rect.w));
      int bottom = std::min(screen->h, rect.y + int(rect.h));
      for (int y = top; y < bottom && left < right; ++y) {
        std::size_t at = std::size_t(y * screen->pitch + left * bytes);
        std::memcpy(&oldShown[at], pixelsOf(whole) + at, std::size_t((right - left) * bytes));
      }
    }
  }

  testsupport::PushLog log;
  SDL_Surface* whole = nullptr;
  bool frameDue = false;
  std::string surfaceAtPush;
  SDL_Rect rects[UPDATE_RECT_COUNT] = {};
  std::vector<Uint8> oldShown;
};

TEST(PlayRedraw, ALongGameKeepsTheScreenAsTheWholeFrameDrewAndShowedIt) {
  RedrawnGame game;
  int pauses = 0;
  int mostBalls = 0;
  int mostShots = 0;
  int mostFalling = 0;
  for (int p = 0; p < PASSES; ++p) {
    SCOPED_TRACE("pass " + std::to_string(p));
    game.prepare(p);
    long pushes = game.log.pushes();
    game.frameDue = true;
    ASSERT_EQ(game->playPass(p < DEMO_PASSES), Outcome::GoOn);
    ASSERT_FALSE(game.frameDue) << "the pass pushed nothing";
    ASSERT_EQ(game.surfaceAtPush, "") << "the display surface is not the whole frame";
    game.showAsPushed();
    int moving = 0;
    for (int i = 0; i < BALL_COUNT; ++i) moving += game->getBall(i).getState() == BallState::Moving;
    int falling = 0;
    for (const Capsule* capsule : capsuleGrid)
      falling += capsule->getState() == CapsuleState::Falling;
    mostBalls = std::max(mostBalls, moving);
    mostShots = std::max(mostShots, game->getShotsInFlight());
    mostFalling = std::max(mostFalling, falling);
    // The pause and the waiting screens push all the screen once they end.
    if (game.log.pushes() > pushes + 1) {
      ++pauses;
      const Uint8* surface = pixelsOf(game->getScreen());
      game.oldShown.assign(surface, surface + game.oldShown.size());
    }
    ASSERT_EQ(
        firstDifference(game->getScreen(), game.log.shownPicture().data(), game.oldShown.data()),
        "")
        << "the screen shows what the whole frame and its rectangles did not";
  }
  // The game went where the test sent it.
  EXPECT_EQ(pauses, 3) << "two pauses and a new level";
  EXPECT_EQ(game->getLevel(), 1);
  EXPECT_GT(game->getShownScore(), 100000);
  EXPECT_EQ(mostBalls, BALL_COUNT);
  EXPECT_GE(mostShots, 5);
  EXPECT_GE(mostFalling, 5);
}

// A pass in which only the paddle moves draws near the paddle and nowhere
// else: pixels far from it, changed behind the game's back, stay as they
// were, where drawing the whole frame would have drawn them again.
TEST(PlayRedraw, APassDrawsOnlyWhereItsFrameChanged) {
  RedrawnGame game;
  for (int p = 0; p < 3; ++p) ASSERT_EQ(game->playPass(false), Outcome::GoOn);
  SDL_Surface* screen = game->getScreen();
  auto at = [screen](int x, int y) -> Uint16& {
    return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch +
                                      x * int(sizeof(Uint16)));
  };
  struct Point {
    int x, y;
  };
  // A pass draws first and takes its events last: the motion is drawn by
  // the pass after the one that took it.
  double paddleBefore = game->getPaddle().getX();
  testsupport::pushMotion(0, 0, 40);
  ASSERT_EQ(game->playPass(false), Outcome::GoOn);
  ASSERT_NE(game->getPaddle().getX(), paddleBefore) << "the paddle did not move";
  const Point far[] = {{300, 450}, {700, 500}, {20, 20}};
  for (const Point& point : far) at(point.x, point.y) = 0x1234;
  ASSERT_EQ(game->playPass(false), Outcome::GoOn);
  for (const Point& point : far) {
    EXPECT_EQ(at(point.x, point.y), 0x1234) << "drawn again at " << point.x << "," << point.y;
  }
  // The paddle's rows are the whole frame's.
  game->drawFrame(game.whole);
  for (int y = 585; y < 600; ++y) {
    for (int x = 0; x < FIELD_RIGHT; ++x) {
      const auto* wholeRow =
          reinterpret_cast<const Uint16*>(pixelsOf(game.whole) + y * screen->pitch);
      ASSERT_EQ(at(x, y), wholeRow[x]) << "at " << x << "," << y;
    }
  }
}
}  // namespace
