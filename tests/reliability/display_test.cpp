// What the screen shows after the program's pushes, read back from a real
// X server: the pushes that send only what changed must leave on the
// screen exactly what whole pushes and plain rectangle pushes would.
// Runs under Xvfb (see CMakeLists.txt), with SDL's X11 driver.
#include "screen/display.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// The screen as a whole push would leave it, kept by the test.
class ScreenModel {
 public:
  explicit ScreenModel(SDL_Surface* surface)
      : screen(surface), pixels(std::size_t(surface->pitch) * surface->h) {}
  void wholePush() { copy(SDL_Rect{0, 0, Uint16(screen->w), Uint16(screen->h)}); }
  void rectPush(const std::vector<SDL_Rect>& rects) {
    for (const SDL_Rect& rect : rects) {
      if (rect.x == 0 && rect.y == 0 && rect.w == 0 && rect.h == 0) return wholePush();
    }
    for (const SDL_Rect& rect : rects) copy(rect);
  }
  Uint16 at(int x, int y) const {
    return *reinterpret_cast<const Uint16*>(&pixels[y * screen->pitch + x * 2]);
  }

 private:
  void copy(const SDL_Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.h && y < screen->h; ++y) {
      for (int x = rect.x; x < rect.x + rect.w && x < screen->w; ++x) {
        const Uint8* from = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch + x * 2;
        pixels[y * screen->pitch + x * 2] = from[0];
        pixels[y * screen->pitch + x * 2 + 1] = from[1];
      }
    }
  }
  SDL_Surface* screen;
  std::vector<Uint8> pixels;
};

// The X server's screen, through ImageMagick, as a 24-bit picture.
SDL_Surface* screenshot() {
  std::string png = "/tmp/zelmorix-display-test-" + std::to_string(getpid()) + ".png";
  std::string bmp = png.substr(0, png.size() - 3) + "bmp";
  std::string command =
      "import -window root " + png + " && convert " + png + " -type TrueColor BMP3:" + bmp;
  if (std::system(command.c_str()) != 0) return nullptr;
  SDL_Surface* picture = SDL_LoadBMP(bmp.c_str());
  std::remove(png.c_str());
  std::remove(bmp.c_str());
  return picture;
}

Uint32 shotPixel(const SDL_Surface* shot, int x, int y) {
  const Uint8* at = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 3;
  return Uint32(at[0] | at[1] << 8 | at[2] << 16);
}

// The four colours of the test lie far apart, so that the 16-bit display
// read back at 24 bits tells them apart whatever the rounding.
bool sameColour(SDL_PixelFormat* display, Uint16 expected, SDL_PixelFormat* shotFormat,
                Uint32 seen) {
  Uint8 r1, g1, b1, r2, g2, b2;
  SDL_GetRGB(expected, display, &r1, &g1, &b1);
  SDL_GetRGB(seen, shotFormat, &r2, &g2, &b2);
  return std::abs(r1 - r2) < 64 && std::abs(g1 - g2) < 64 && std::abs(b1 - b2) < 64;
}

SDL_Rect randomRect(std::mt19937& random) {
  int x = int(random() % 780), y = int(random() % 580);
  return SDL_Rect{Sint16(x), Sint16(y), Uint16(1 + random() % (800 - x)),
                  Uint16(1 + random() % std::min(120, 600 - y))};
}

TEST(Display, ShowsWhatWholeAndRectanglePushesWouldShow) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Surface* screen = SDL_SetVideoMode(800, 600, 16, 0);
  ASSERT_NE(screen, nullptr);
  toggleFullScreen(screen);
  const Uint32 colours[] = {
      SDL_MapRGB(screen->format, 255, 0, 0), SDL_MapRGB(screen->format, 0, 255, 0),
      SDL_MapRGB(screen->format, 0, 0, 255), SDL_MapRGB(screen->format, 255, 255, 255)};
  ScreenModel model(screen);
  std::mt19937 random(12);
  for (int round = 0; round < 4; ++round) {
    for (int step = 0; step < 40; ++step) {
      // Frames as the game draws them: mostly the same, now and then a
      // change, sometimes one that a rectangle push leaves off the screen.
      for (int i = 0; i < int(random() % 4); ++i) {
        SDL_Rect area = randomRect(random);
        SDL_FillRect(screen, &area, colours[random() % 4]);
      }
      if (random() % 2) {
        presentWhole(screen);
        model.wholePush();
      } else {
        std::vector<SDL_Rect> rects;
        for (int i = 0; i < 1 + int(random() % 6); ++i) rects.push_back(randomRect(random));
        if (random() % 5 == 0) rects.push_back(SDL_Rect{0, 0, 0, 0});
        presentRects(screen, int(rects.size()), rects.data());
        model.rectPush(rects);
      }
    }
    // A change pushed only in part: the rest must stay off the screen.
    SDL_Rect band = {0, Sint16(100 * round), 800, 100};
    SDL_FillRect(screen, &band, colours[round]);
    std::vector<SDL_Rect> part = {SDL_Rect{100, Sint16(100 * round + 20), 50, 30}};
    presentRects(screen, 1, part.data());
    model.rectPush(part);
    SDL_Delay(200);
    SDL_Surface* shot = screenshot();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 800);
    int wrong = 0;
    for (int y = 0; y < 600; y += 3) {
      for (int x = 0; x < 800; x += 3) {
        wrong += !sameColour(screen->format, model.at(x, y), shot->format, shotPixel(shot, x, y));
      }
    }
    EXPECT_EQ(wrong, 0) << "round " << round;
    SDL_FreeSurface(shot);
  }
  SDL_Quit();
}

}  // namespace
