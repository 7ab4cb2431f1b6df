// The window the game should show for a frame: reads a frame written by
// tests/e2e/hold_shim.c and writes, as a binary PPM, that frame scaled into
// a full-screen window of the given size and the X display's depth (24 by
// default; 16, 15 or 30) by the rule the game shows with. Each channel of
// the PPM is the window's in 8 bits as a screenshot (ImageMagick's import)
// reads it: 5 or 6 bits widened by repeating the high ones, 10 scaled down
// and rounded down.
//   zelmorix-scaled-frame FRAME WIDTH HEIGHT OUT.ppm [DEPTH]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "screen/frame_scale.h"

namespace {

struct Frame {
  int width = 0;
  int height = 0;
  int pitch = 0;
  int bits = 0;
  Uint32 masks[3] = {};
  long layerPushes = 0;
  std::vector<char> pixels;
};

bool readFrame(const char* path, Frame& frame) {
  std::ifstream in(path, std::ios::binary);
  in >> frame.width >> frame.height >> frame.pitch >> frame.bits >> frame.masks[0] >>
      frame.masks[1] >> frame.masks[2] >> frame.layerPushes;
  in.get();
  if (!in || frame.bits != 16) return false;
  frame.pixels.resize(std::size_t(frame.pitch) * std::size_t(frame.height));
  return bool(in.read(frame.pixels.data(), std::streamsize(frame.pixels.size())));
}

bool layoutOfDepth(int depth, WindowPixelLayout& layout) {
  switch (depth) {
    case 24: layout = WindowPixelLayout{}; return true;
    case 16: layout = RGB565_LAYOUT; return true;
    case 15: layout = RGB555_LAYOUT; return true;
    case 30: layout = RGB2101010_LAYOUT; return true;
    default: return false;
  }
}

char eightBits(Uint32 pixel, int shift, int bits) {
  Uint32 value = (pixel >> shift) & ((1u << bits) - 1);
  if (bits > 8) return char(value * 255 / ((1u << bits) - 1));
  return char(value << (8 - bits) | value >> (2 * bits - 8));
}

bool writePpm(const char* path, const std::vector<Uint8>& window, const WindowPixels& pixels) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << pixels.width << " " << pixels.height << "\n255\n";
  const WindowPixelLayout& layout = pixels.layout;
  for (std::size_t at = 0; at < window.size(); at += std::size_t(layout.bytesPerPixel)) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, &window[at], std::size_t(layout.bytesPerPixel));
    const char rgb[] = {eightBits(pixel, layout.redShift, layout.redBits),
                        eightBits(pixel, layout.greenShift, layout.greenBits),
                        eightBits(pixel, layout.blueShift, layout.blueBits)};
    out.write(rgb, 3);
  }
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  Frame frame;
  WindowPixelLayout layout;
  if ((argc != 5 && argc != 6) || !readFrame(argv[1], frame) ||
      !layoutOfDepth(argc == 6 ? std::atoi(argv[5]) : 24, layout)) {
    std::cerr << "usage: zelmorix-scaled-frame FRAME WIDTH HEIGHT OUT.ppm [16|15|24|30]"
                 " (a 16-bit frame)\n";
    return 2;
  }
  int width = std::atoi(argv[2]);
  int height = std::atoi(argv[3]);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceFrom(frame.pixels.data(), frame.width, frame.height, 16, frame.pitch,
                               frame.masks[0], frame.masks[1], frame.masks[2], 0),
      SDL_FreeSurface);
  if (!picture || width <= 0 || height <= 0) return 2;
  std::vector<Uint8> window(std::size_t(width) * std::size_t(height) *
                            std::size_t(layout.bytesPerPixel));
  WindowPixels pixels{window.data(), width * layout.bytesPerPixel, width, height, layout};
  FrameScaler(*picture->format, frame.width, frame.height, width, height, SHOWN_SCALE_RULE)
      .drawWhole(*picture, pixels);
  if (!writePpm(argv[4], window, pixels)) return 1;
  std::cout << frame.layerPushes << std::endl;
  return 0;
}
