// The picture scaled into a full-screen window: where it lies (where the
// 1.2 layer puts it, so that its mapping of the mouse still holds), how a
// one-pixel stroke comes out wherever it falls, whole factors exact, and a
// change drawn again alone giving the same window as the whole frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "screen/frame_scale.h"

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr picture() {
  return SurfacePtr(
      SDL_CreateRGBSurface(SDL_SWSURFACE, WIDTH, HEIGHT, 16, 0xF800, 0x07E0, 0x001F, 0),
      SDL_FreeSurface);
}

void fill(SDL_Surface* surface, const SDL_Rect& rect, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Rect inside = rect;
  SDL_FillRect(surface, &inside, SDL_MapRGB(surface->format, red, green, blue));
}

// A window framebuffer of its own, its rows a little longer than the window.
struct Window {
  Window(int width, int height, WindowPixelLayout layout = {})
      : pitch((width + 3) * layout.bytesPerPixel),
        pixels(std::size_t(pitch) * std::size_t(height), 0x5A) {
    view = WindowPixels{pixels.data(), pitch, width, height, layout};
  }
  Uint32 at(int x, int y) const {
    const Uint8* pixel = &pixels[std::size_t(y * pitch + x * view.layout.bytesPerPixel)];
    Uint32 value = 0;
    std::memcpy(&value, pixel, std::size_t(view.layout.bytesPerPixel));
    return value;
  }
  int pitch;
  std::vector<Uint8> pixels;
  WindowPixels view;
};

TEST(FrameScale, ThePictureLiesWhereTheLayerPutsIt) {
  struct Case {
    int width, height;
    WindowArea expected;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},        // a window: no scaling
      {1920, 1080, {240, 0, 1440, 1080}},  // 1.8 times, bars at the sides
      {3840, 2160, {480, 0, 2880, 2160}},  // 3.6 times
      {1600, 1200, {0, 0, 1600, 1200}},    // the same shape: the whole window
      {1280, 1024, {0, 32, 1280, 960}},    // narrower: bars above and below
      {1366, 768, {171, 0, 1024, 768}},    // an odd margin rounds down on the left
      {2560, 1080, {560, 0, 1440, 1080}},  // wide
  };
  for (const Case& c : cases) {
    WindowArea area = letterbox(c.width, c.height, WIDTH, HEIGHT);
    EXPECT_EQ(area.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(area.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(area.w, c.expected.w) << c.width << "x" << c.height;
    EXPECT_EQ(area.h, c.expected.h) << c.width << "x" << c.height;
  }
}

// Each one-pixel column of a picture of white lines on black, wherever it
// falls, comes out with the same amount of light in the window's row.
std::vector<double> strokeWeights(const Window& window, const WindowArea& area, int lines) {
  std::vector<double> weights(std::size_t(lines), 0.0);
  int y = area.y + area.h / 2;
  double scale = double(area.w) / WIDTH;
  for (int x = area.x; x < area.x + area.w; ++x) {
    double light = double(window.at(x, y) & 0xFF) / 255.0;
    // The column whose stroke this window pixel is nearest.
    int line = int(((x - area.x + 0.5) / scale - 1.5) / 4.0 + 0.5);
    if (line >= 0 && line < lines) weights[std::size_t(line)] += light;
  }
  return weights;
}

TEST(FrameScale, OnePixelStrokesComeOutEvenWhereverTheyFall) {
  SurfacePtr lines = picture();
  fill(lines.get(), SDL_Rect{0, 0, WIDTH, HEIGHT}, 0, 0, 0);
  constexpr int LINES = 190;  // a stroke every 4 pixels from column 2
  for (int line = 0; line < LINES; ++line) {
    fill(lines.get(), SDL_Rect{Sint16(2 + 4 * line), 0, 1, HEIGHT}, 255, 255, 255);
  }
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
    Window window(width, height);
    FrameScaler scaler(*lines->format, WIDTH, HEIGHT, width, height, SHOWN_SCALE_RULE);
    scaler.drawWhole(*lines, window.view);
    std::vector<double> weights = strokeWeights(window, scaler.area(), LINES);
    auto [lightest, darkest] = std::minmax_element(weights.begin(), weights.end());
    double scale = double(height) / HEIGHT;
    // Nearest pixels give 1 or 2 pixels of light at 1.8 times, 3 or 4 at 3.6.
    EXPECT_NEAR(*lightest, scale, 0.1 * scale) << width << "x" << height;
    EXPECT_NEAR(*darkest, scale, 0.1 * scale) << width << "x" << height;
  }
}

TEST(FrameScale, WholeFactorsAreExactlyNearestPixels) {
  for (ScaleRule rule : {ScaleRule::Nearest, ScaleRule::SharpBilinear}) {
    for (int factor : {1, 2, 3}) {
      AxisScale axis(HEIGHT, HEIGHT * factor, rule);
      for (int index = 0; index < axis.length(); ++index) {
        ASSERT_EQ(axis.tap(index).first, index / factor) << "factor " << factor;
        ASSERT_EQ(axis.tap(index).weight, 0) << "factor " << factor << " at " << index;
      }
    }
  }
}

// The picture's own colours, with opaque window pixels where the format
// has an alpha channel, and black bars beside it; on 16- and 15-bit
// displays the channels' high bits, on 30-bit ones the 8 bits widened with
// white still white.
TEST(FrameScale, ColoursAndBarsInTheWindowsOwnLayout) {
  struct Case {
    WindowPixelLayout layout;
    Uint32 white;
    Uint32 orange;  // 255, 128, 0 kept in 16 bits, as SDL reads it back: 255, 129, 0
    Uint32 bar;
  } cases[] = {
      {{16, 8, 0, 0}, 0x00FFFFFF, 0x00FF8100, 0x00000000},
      {{0, 8, 16, 0xFF000000}, 0xFFFFFFFF, 0xFF0081FF, 0xFF000000},
      {RGB565_LAYOUT, 0xFFFF, 0xFC00, 0x0000},                  // 31, 32, 0
      {RGB555_LAYOUT, 0x7FFF, 0x7E00, 0x0000},                  // 31, 16, 0
      {RGB2101010_LAYOUT, 0x3FFFFFFF, 0x3FF81800, 0x00000000},  // 1023, 518, 0
  };
  SurfacePtr two = picture();
  fill(two.get(), SDL_Rect{0, 0, WIDTH / 2, HEIGHT}, 255, 255, 255);
  fill(two.get(), SDL_Rect{WIDTH / 2, 0, WIDTH / 2, HEIGHT}, 255, 128, 0);
  for (const Case& c : cases) {
    Window window(1920, 1080, c.layout);
    FrameScaler scaler(*two->format, WIDTH, HEIGHT, 1920, 1080, SHOWN_SCALE_RULE);
    scaler.drawWhole(*two, window.view);
    SCOPED_TRACE(testing::Message() << c.layout.bytesPerPixel << " bytes, red at "
                                    << c.layout.redShift << " in " << c.layout.redBits << " bits");
    EXPECT_EQ(window.at(239, 500), c.bar);
    EXPECT_EQ(window.at(240, 0), c.white);
    EXPECT_EQ(window.at(1679, 1079), c.orange);
    EXPECT_EQ(window.at(1680, 500), c.bar);
    EXPECT_EQ(window.at(1919, 1079), c.bar);
  }
}

// A rectangle of the picture changed and only its reach drawn again: the
// window is the one the whole new frame gives, to the pixel, in 32 and in
// 16 bits.
TEST(FrameScale, AChangeDrawnAloneGivesTheWholeFramesWindow) {
  const SDL_Rect changes[] = {
      {0, 0, 1, 1},       {799, 599, 1, 1},   {0, 300, 800, 1}, {400, 0, 1, 600},
      {123, 457, 13, 11}, {600, 0, 200, 600}, {301, 299, 2, 3},
  };
  struct Size {
    int width, height;
    WindowPixelLayout layout;
  } sizes[] = {{1920, 1080, {}},
               {3840, 2160, {}},
               {1280, 1024, {}},
               {800, 600, {}},
               {1920, 1080, RGB565_LAYOUT}};
  for (auto [width, height, layout] : sizes) {
    for (const SDL_Rect& change : changes) {
      SurfacePtr frame = picture();
      // Stripes, so that every mix of neighbours shows.
      for (int y = 0; y < HEIGHT; y += 3) {
        fill(frame.get(), SDL_Rect{0, Sint16(y), WIDTH, 1}, Uint8(y * 7), 90, Uint8(255 - y));
      }
      FrameScaler scaler(*frame->format, WIDTH, HEIGHT, width, height, SHOWN_SCALE_RULE);
      Window shownBefore(width, height, layout);
      scaler.drawWhole(*frame, shownBefore.view);
      fill(frame.get(), change, 250, 20, 200);
      scaler.draw(*frame, scaler.reach(change), shownBefore.view);
      Window whole(width, height, layout);
      scaler.drawWhole(*frame, whole.view);
      EXPECT_TRUE(shownBefore.pixels == whole.pixels)
          << width << "x" << height << " in " << layout.bytesPerPixel << " bytes, change at "
          << change.x << "," << change.y << " " << change.w << "x" << change.h;
    }
  }
}

}  // namespace
