// A committed picture of images/, read with the game's own loaders and its
// pixels looked at as colours, for the tests of the art.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/loaders.h"

namespace arttest {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  int distance(const Rgb& o) const {
    return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
  }
};

inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb BLACK{0, 0, 0};

inline const std::set<std::string> WHITE_KEYED = {
    "Raquette.bmp",      "RaquetteTir.bmp",   "Balle.bmp",
    "Tir.bmp",           "BordureGauche.bmp", "BordureDroite.bmp",
    "BordureMilieu.bmp", "BordureHaut.bmp",   "BordureBas.bmp"};

inline bool isJpeg(const std::string& name) {
  return name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
}

inline Rgb keyOf(const std::string& name) { return WHITE_KEYED.count(name) ? WHITE : BLACK; }

// A loaded picture, locked for reading for as long as it lives.
class Picture {
 public:
  explicit Picture(const std::string& name) {
    std::string path = std::string(ZELMORIX_SOURCE_DIR) + "/images/" + name;
    Rgb key = keyOf(name);
    surface = isJpeg(name) ? loadJpeg(path.c_str())
                           : loadKeyedBmp(path.c_str(), Uint8(key.r), Uint8(key.g), Uint8(key.b));
    if (surface != nullptr) SDL_LockSurface(surface);
  }
  ~Picture() {
    if (surface == nullptr) return;
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface != nullptr; }
  int width() const { return surface->w; }
  int height() const { return surface->h; }
  SDL_Surface* get() const { return surface; }

  Rgb at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                     x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
      case 1: value = *p; break;
      case 2: value = *reinterpret_cast<const Uint16*>(p); break;
      case 3:
        value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? Uint32(p[0] << 16 | p[1] << 8 | p[2])
                                                : Uint32(p[0] | p[1] << 8 | p[2] << 16);
        break;
      default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return Rgb{r, g, b};
  }

 private:
  SDL_Surface* surface = nullptr;
};

}  // namespace arttest
