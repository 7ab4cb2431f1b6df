// The window the game should show for a frame: reads a frame written by
// tests/e2e/hold_shim.c and writes, as a binary PPM, that frame scaled into
// a full-screen window of the given size by the rule the game shows with.
//   zelmorix-scaled-frame FRAME WIDTH HEIGHT OUT.ppm
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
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

bool writePpm(const char* path, const std::vector<Uint32>& window, int width, int height) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (Uint32 pixel : window) {
    const char rgb[] = {char(pixel >> 16), char(pixel >> 8), char(pixel)};
    out.write(rgb, 3);
  }
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  Frame frame;
  if (argc != 5 || !readFrame(argv[1], frame)) {
    std::cerr << "usage: zelmorix-scaled-frame FRAME WIDTH HEIGHT OUT.ppm (a 16-bit frame)\n";
    return 2;
  }
  int width = std::atoi(argv[2]);
  int height = std::atoi(argv[3]);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceFrom(frame.pixels.data(), frame.width, frame.height, 16, frame.pitch,
                               frame.masks[0], frame.masks[1], frame.masks[2], 0),
      SDL_FreeSurface);
  if (!picture || width <= 0 || height <= 0) return 2;
  std::vector<Uint32> window(std::size_t(width) * std::size_t(height));
  WindowPixels pixels{window.data(), width, width, height, WindowPixelLayout{}};
  FrameScaler(*picture->format, frame.width, frame.height, width, height, SHOWN_SCALE_RULE)
      .drawWhole(*picture, pixels);
  if (!writePpm(argv[4], window, width, height)) return 1;
  std::cout << frame.layerPushes << std::endl;
  return 0;
}
