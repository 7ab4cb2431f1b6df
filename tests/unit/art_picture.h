// A committed picture of images/, read with the game's own loaders and its
// pixels looked at as colours, for the tests of the art.
#pragma once
#include <SDL.h>

#include <set>
#include <string>

#include "base/loaders.h"
#include "support.h"

namespace arttest {

using testsupport::Rgb;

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
    surface =
        isJpeg(name) ? loadJpeg(path.c_str()) : loadKeyedBmp(path.c_str(), key.r, key.g, key.b);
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

  Rgb at(int x, int y) const { return testsupport::colourAt(surface, x, y); }

 private:
  SDL_Surface* surface = nullptr;
};

}  // namespace arttest
