// The 800 x 600 picture scaled into a larger window, as full screen shows it.
//
// The picture fills the window's height and is centred, exactly where the
// 1.2 layer puts it, so that the layer's mapping of the mouse (which knows
// nothing of who draws) lands every click on what is drawn. Scaling works
// on parts: a change of a band of the picture alters only the window
// pixels whose samples reach it, and only those are drawn again.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

// A rectangle of window pixels.
struct WindowArea {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Where a picture of the given size is shown in a window of the given
// size: the largest scale that fits, centred on the other axis, the edges
// rounded as the 1.2 layer rounds them.
WindowArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

enum class ScaleRule {
  Nearest,        // each window pixel takes the picture pixel under its centre
  SharpBilinear,  // nearest to the largest whole factor, smoothed for the rest
  Bilinear,       // smoothed everywhere
};

// The rule the game shows with.
constexpr ScaleRule SHOWN_SCALE_RULE = ScaleRule::SharpBilinear;

// A window pixel along one axis mixes two picture pixels:
// first * (256 - weight) + (first + 1) * weight, in 256ths.
struct Tap {
  int first = 0;
  int weight = 0;
};

// The taps of one axis, and for each picture pixel the window pixels whose
// taps reach it.
class AxisScale {
 public:
  AxisScale(int pictureLength, int windowLength, ScaleRule rule);
  const Tap& tap(int windowIndex) const { return taps_[std::size_t(windowIndex)]; }
  int length() const { return int(taps_.size()); }
  // The window pixels [first, last] that a change of picture pixels
  // [from, to] alters.
  int firstReaching(int pictureIndex) const { return firstReaching_[std::size_t(pictureIndex)]; }
  int lastReaching(int pictureIndex) const { return lastReaching_[std::size_t(pictureIndex)]; }

 private:
  std::vector<Tap> taps_;
  std::vector<int> firstReaching_;
  std::vector<int> lastReaching_;
};

// Where the three colour channels of a window pixel lie, how many bits each
// holds, and the bits that make it opaque: 32 bits with a byte a channel
// (24-bit displays), 16 bits as RGB565 or RGB555 (16- and 15-bit ones, as
// remote desktops often run) or 32 bits with 10 a channel (30-bit ones).
struct WindowPixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  Uint32 opaque = 0;
  int bytesPerPixel = 4;
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
};

// The layouts of 16-, 15- and 30-bit X displays.
constexpr WindowPixelLayout RGB565_LAYOUT{11, 5, 0, 0, 2, 5, 6, 5};
constexpr WindowPixelLayout RGB555_LAYOUT{10, 5, 0, 0, 2, 5, 5, 5};
constexpr WindowPixelLayout RGB2101010_LAYOUT{20, 10, 0, 0, 4, 10, 10, 10};

// A window framebuffer, row by row.
struct WindowPixels {
  void* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int width = 0;
  int height = 0;
  WindowPixelLayout layout;
};

// Scales a 16-bit picture of one size into a window of one size.
class FrameScaler {
 public:
  // The colours of the 16-bit pixels are read through the picture's format.
  FrameScaler(const SDL_PixelFormat& pictureFormat, int pictureWidth, int pictureHeight,
              int windowWidth, int windowHeight, ScaleRule rule);
  const WindowArea& area() const { return area_; }
  // The window pixels that a change of the picture's rectangle alters.
  WindowArea reach(const SDL_Rect& pictureRect) const;
  // Draws the window's rectangle (within the picture's area) from the picture.
  void draw(const SDL_Surface& picture, const WindowArea& part, const WindowPixels& window) const;
  // Draws the whole window: the picture and the black bars beside it.
  void drawWhole(const SDL_Surface& picture, const WindowPixels& window) const;

 private:
  void scaleRow(const SDL_Surface& picture, int pictureRow, const WindowArea& part,
                std::vector<Uint32>& colours) const;
  static void put(const Uint32* __restrict colours, std::size_t count,
                  const WindowPixelLayout& layout, void* __restrict out);
  static void mixRows(const Uint32* __restrict upper, const Uint32* __restrict lower,
                      std::size_t count, Uint32 take, Uint32* __restrict out);

  int pictureWidth_;
  int pictureHeight_;
  WindowArea area_;
  AxisScale across_;
  AxisScale down_;
  struct Channel {
    Uint32 mask;
    Uint8 shift;
    std::vector<Uint32> colours;
  };
  static Channel channelTable(const SDL_PixelFormat& pictureFormat, Uint32 mask, Uint8 shift);
  // 0x00RRGGBB of a 16-bit pixel.
  Uint32 colourOf(Uint16 pixel) const {
    Uint32 colour = 0;
    for (const Channel& channel : channels_) {
      colour |= channel.colours[(pixel & channel.mask) >> channel.shift];
    }
    return colour;
  }
  Channel channels_[3];
  // Room kept from one draw to the next: a row's picture pixels read, for
  // scaleRow, two scaled rows and their mix.
  mutable std::vector<Uint32> pictureColours_;
  struct ScaledRow {
    int pictureRow = -1;
    std::vector<Uint32> colours;
  };
  mutable ScaledRow scaledRows_[2];
  mutable std::vector<Uint32> mixedRow_;
};
