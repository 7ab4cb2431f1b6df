#include "frame_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr int WEIGHT_ONE = 256;

// The 1.2 layer lets SDL 2 fit its picture to the window, in single
// precision; the same sums here give the same edges to the pixel.
WindowArea fitted(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  float wanted = float(pictureWidth) / float(pictureHeight);
  float real = float(windowWidth) / float(windowHeight);
  if (std::fabs(wanted - real) < 0.0001f) return WindowArea{0, 0, windowWidth, windowHeight};
  if (wanted > real) {
    float scale = float(windowWidth) / float(pictureWidth);
    int height = int(std::floor(double(float(pictureHeight) * scale)));
    return WindowArea{0, (windowHeight - height) / 2, windowWidth, height};
  }
  float scale = float(windowHeight) / float(pictureHeight);
  int width = int(std::floor(double(float(pictureWidth) * scale)));
  return WindowArea{(windowWidth - width) / 2, 0, width, windowHeight};
}

// How many picture pixels each is first made into before smoothing: none
// for plain smoothing, all of the scale for nearest pixels.
double wholeFactor(ScaleRule rule, double scale) {
  switch (rule) {
    case ScaleRule::Nearest: return 0;  // no smoothing at all
    case ScaleRule::SharpBilinear: return std::max(1.0, std::floor(scale + 1e-9));
    case ScaleRule::Bilinear: break;
  }
  return 1;
}

// Where a window pixel whose centre falls at `centre` (in picture pixels,
// counted from the picture's edge) samples, counted from picture pixel
// centres: a picture pixel widened by the whole factor keeps its colour
// flat across its middle, and only the rest of its width is smoothed into
// its neighbour.
double samplePosition(double centre, double factor) {
  double pixel = std::floor(centre);
  double fromMiddle = centre - pixel - 0.5;
  double flat = 0.5 - 0.5 / factor;
  double outside = fromMiddle - std::clamp(fromMiddle, -flat, flat);
  return pixel + outside * factor;
}

Tap tapAt(double position, int pictureLength) {
  double first = std::floor(position);
  int weight = int(std::lround((position - first) * WEIGHT_ONE));
  Tap tap{int(first), weight};
  if (tap.weight == WEIGHT_ONE) tap = Tap{tap.first + 1, 0};
  if (tap.first < 0) tap = Tap{0, 0};
  if (tap.first >= pictureLength - 1) tap = Tap{pictureLength - 1, 0};
  return tap;
}

// One channel of 0x00RRGGBB in the window's bits: narrowed by dropping the
// low bits, or widened by repeating the high ones so that full stays full.
Uint32 channelIn(Uint32 colour, int shift, int bits) {
  Uint32 value = (colour >> shift) & 0xFF;
  return bits <= 8 ? value >> (8 - bits) : value << (bits - 8) | value >> (16 - bits);
}

template <typename Pixel>
void putConverted(const Uint32* __restrict colours, std::size_t count,
                  const WindowPixelLayout& layout, Pixel* __restrict out) {
  for (std::size_t x = 0; x < count; ++x) {
    Uint32 colour = colours[x];
    out[x] = Pixel(channelIn(colour, 16, layout.redBits) << layout.redShift |
                   channelIn(colour, 8, layout.greenBits) << layout.greenShift |
                   channelIn(colour, 0, layout.blueBits) << layout.blueShift | layout.opaque);
  }
}

// Where window pixel (x, y) lies in the framebuffer.
Uint8* windowRow(const WindowPixels& window, int x, int y) {
  return static_cast<Uint8*>(window.pixels) + std::size_t(y) * std::size_t(window.pitch) +
         std::size_t(x) * std::size_t(window.layout.bytesPerPixel);
}

// Two colours 0x00RRGGBB mixed, `take` 256ths of the second: red and blue
// side by side in one product, green in another.
Uint32 mixed(Uint32 first, Uint32 second, Uint32 take) {
  Uint32 keep = Uint32(WEIGHT_ONE) - take;
  Uint32 redBlue = (first & 0xFF00FF) * keep + (second & 0xFF00FF) * take + 0x800080;
  Uint32 green = (first & 0x00FF00) * keep + (second & 0x00FF00) * take + 0x008000;
  return ((redBlue >> 8) & 0xFF00FF) | ((green >> 8) & 0x00FF00);
}

}  // namespace

WindowArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  return fitted(windowWidth, windowHeight, pictureWidth, pictureHeight);
}

AxisScale::AxisScale(int pictureLength, int windowLength, ScaleRule rule)
    : taps_(std::size_t(windowLength)),
      firstReaching_(std::size_t(pictureLength), windowLength),
      lastReaching_(std::size_t(pictureLength), -1) {
  double scale = double(windowLength) / double(pictureLength);
  double factor = wholeFactor(rule, scale);
  for (int index = 0; index < windowLength; ++index) {
    double centre = (index + 0.5) / scale;
    Tap tap = factor <= 0 ? Tap{std::clamp(int(centre), 0, pictureLength - 1), 0}
                          : tapAt(samplePosition(centre, factor), pictureLength);
    taps_[std::size_t(index)] = tap;
    int last = tap.weight > 0 ? tap.first + 1 : tap.first;
    for (int reached = tap.first; reached <= last; ++reached) {
      firstReaching_[std::size_t(reached)] = std::min(firstReaching_[std::size_t(reached)], index);
      lastReaching_[std::size_t(reached)] = std::max(lastReaching_[std::size_t(reached)], index);
    }
  }
  // Below one window pixel a picture pixel, some reach nothing: they take
  // the empty range at the place of the next pixel.
  int next = windowLength;
  for (std::size_t index = firstReaching_.size(); index-- > 0;) {
    if (lastReaching_[index] < 0) {
      firstReaching_[index] = next;
      lastReaching_[index] = next - 1;
    }
    next = firstReaching_[index];
  }
}

FrameScaler::FrameScaler(const SDL_PixelFormat& pictureFormat, int pictureWidth, int pictureHeight,
                         int windowWidth, int windowHeight, ScaleRule rule)
    : pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      area_(letterbox(windowWidth, windowHeight, pictureWidth, pictureHeight)),
      across_(pictureWidth, area_.w, rule),
      down_(pictureHeight, area_.h, rule),
      channels_{channelTable(pictureFormat, pictureFormat.Rmask, pictureFormat.Rshift),
                channelTable(pictureFormat, pictureFormat.Gmask, pictureFormat.Gshift),
                channelTable(pictureFormat, pictureFormat.Bmask, pictureFormat.Bshift)} {}

// Each channel's values as SDL reads them back, placed as in 0x00RRGGBB:
// a few dozen entries a channel stay in the nearest cache, where a table of
// every 16-bit value would not.
FrameScaler::Channel FrameScaler::channelTable(const SDL_PixelFormat& pictureFormat, Uint32 mask,
                                               Uint8 shift) {
  SDL_PixelFormat format = pictureFormat;
  Channel channel{mask, shift, std::vector<Uint32>((mask >> shift) + 1)};
  for (Uint32 value = 0; value < channel.colours.size(); ++value) {
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    SDL_GetRGB(value << shift, &format, &red, &green, &blue);
    channel.colours[value] = Uint32(red) << 16 | Uint32(green) << 8 | blue;
  }
  return channel;
}

WindowArea FrameScaler::reach(const SDL_Rect& pictureRect) const {
  int left = std::clamp(int(pictureRect.x), 0, pictureWidth_ - 1);
  int top = std::clamp(int(pictureRect.y), 0, pictureHeight_ - 1);
  int right = std::clamp(pictureRect.x + int(pictureRect.w) - 1, left, pictureWidth_ - 1);
  int bottom = std::clamp(pictureRect.y + int(pictureRect.h) - 1, top, pictureHeight_ - 1);
  int x = across_.firstReaching(left);
  int y = down_.firstReaching(top);
  int w = across_.lastReaching(right) - x + 1;
  int h = down_.lastReaching(bottom) - y + 1;
  if (w <= 0 || h <= 0) return WindowArea{};
  return WindowArea{area_.x + x, area_.y + y, w, h};
}

// One picture row scaled across the part, a colour 0x00RRGGBB a window pixel.
// Each picture pixel is read once: several window pixels take it.
void FrameScaler::scaleRow(const SDL_Surface& picture, int pictureRow, const WindowArea& part,
                           std::vector<Uint32>& colours) const {
  const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(picture.pixels) +
                                                    pictureRow * picture.pitch);
  int from = part.x - area_.x;
  int first = across_.tap(from).first;
  int last = std::min(across_.tap(from + part.w - 1).first + 1, pictureWidth_ - 1);
  std::vector<Uint32>& read = pictureColours_;
  read.clear();
  for (int x = first; x <= last; ++x) read.push_back(colourOf(row[x]));
  Uint32* out = colours.data();
  for (int x = from; x < from + part.w; ++x) {
    const Tap& tap = across_.tap(x);
    const Uint32* at = &read[std::size_t(tap.first - first)];
    *out++ = tap.weight == 0 ? at[0] : mixed(at[0], at[1], Uint32(tap.weight));
  }
}

// A row of colours 0x00RRGGBB put in the window's layout; most displays
// take them as they are.
void FrameScaler::put(const Uint32* __restrict colours, std::size_t count,
                      const WindowPixelLayout& layout, void* __restrict out) {
  if (layout.bytesPerPixel == 2) {
    putConverted(colours, count, layout, static_cast<Uint16*>(out));
    return;
  }
  auto* pixels = static_cast<Uint32*>(out);
  if (layout.redShift == 16 && layout.greenShift == 8 && layout.blueShift == 0 &&
      layout.redBits == 8 && layout.greenBits == 8 && layout.blueBits == 8) {
    for (std::size_t x = 0; x < count; ++x) pixels[x] = colours[x] | layout.opaque;
    return;
  }
  putConverted(colours, count, layout, pixels);
}

// Two scaled rows mixed, `take` 256ths of the lower.
void FrameScaler::mixRows(const Uint32* __restrict upper, const Uint32* __restrict lower,
                          std::size_t count, Uint32 take, Uint32* __restrict out) {
  for (std::size_t x = 0; x < count; ++x) out[x] = mixed(upper[x], lower[x], take);
}

void FrameScaler::draw(const SDL_Surface& picture, const WindowArea& part,
                       const WindowPixels& window) const {
  if (part.w <= 0 || part.h <= 0) return;
  auto width = std::size_t(part.w);
  // Two neighbouring rows never share a slot.
  for (ScaledRow& row : scaledRows_) {
    row.pictureRow = -1;
    row.colours.resize(width);
  }
  auto scaled = [&](int pictureRow) -> const Uint32* {
    ScaledRow& row = scaledRows_[pictureRow & 1];
    if (row.pictureRow != pictureRow) scaleRow(picture, pictureRow, part, row.colours);
    row.pictureRow = pictureRow;
    return row.colours.data();
  };
  mixedRow_.resize(width);
  std::size_t rowBytes = width * std::size_t(window.layout.bytesPerPixel);
  const Uint8* previous = nullptr;
  const Tap* previousTap = nullptr;
  for (int y = part.y; y < part.y + part.h; ++y) {
    const Tap& tap = down_.tap(y - area_.y);
    Uint8* out = windowRow(window, part.x, y);
    // Rows that sample alike, as most do when scaling up, are copies.
    if (previousTap && previousTap->first == tap.first && previousTap->weight == tap.weight) {
      std::memcpy(out, previous, rowBytes);
    } else if (tap.weight == 0) {
      put(scaled(tap.first), width, window.layout, out);
    } else {
      const Uint32* upper = scaled(tap.first);
      const Uint32* lower = scaled(tap.first + 1);
      mixRows(upper, lower, width, Uint32(tap.weight), mixedRow_.data());
      put(mixedRow_.data(), width, window.layout, out);
    }
    previous = out;
    previousTap = &tap;
  }
}

void FrameScaler::drawWhole(const SDL_Surface& picture, const WindowPixels& window) const {
  for (int y = 0; y < window.height; ++y) {
    Uint8* row = windowRow(window, 0, y);
    if (window.layout.bytesPerPixel == 2) {
      auto* pixels = reinterpret_cast<Uint16*>(row);
      std::fill(pixels, pixels + window.width, Uint16(window.layout.opaque));
    } else {
      auto* pixels = reinterpret_cast<Uint32*>(row);
      std::fill(pixels, pixels + window.width, window.layout.opaque);
    }
  }
  draw(picture, area_, window);
}
