// The pictures in a browser. The page packs them and has the browser decode
// them before the program starts (a preloaded file that fails to decode is
// left out); SDL_image's IMG_Load hands out what was decoded. Every surface
// is 32-bit RGBA, and the page's SDL does nothing with a colour key: the
// key colour is made transparent in the picture itself.
#include "../loaders.h"

#include <SDL_image.h>
#include <unistd.h>

#include "../picture_files.h"

namespace {

// A picture only from a file that is there: the page's SDL would warn on
// the console for every missing one, which the game reports in its words.
SDL_Surface* readPicture(const char* path) {
  if (access(path, R_OK) != 0) return nullptr;
  SDL_Surface* picture = IMG_Load(path);
  if (picture != nullptr && !sizeIsWithinBound(picture->w, picture->h)) {
    SDL_FreeSurface(picture);
    picture = nullptr;
  }
  return picture;
}

constexpr Uint32 COLOUR = 0x00ffffff;  // red, green and blue bytes of an RGBA pixel

}  // namespace

SDL_Surface* readBmp(const char* path) { return readPicture(path); }

SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* picture = readBmp(path);
  setKey(picture, red, green, blue);
  return picture;
}

SDL_Surface* loadJpeg(const char* path) { return readPicture(path); }

// Locking copies the canvas's pixels into the surface; unlocking puts them
// back, transparency included.
void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
  if (picture == nullptr || SDL_LockSurface(picture) != 0) return;
  const Uint32 key = Uint32(red) | Uint32(green) << 8 | Uint32(blue) << 16;
  for (int y = 0; y < picture->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      if ((row[x] & COLOUR) == key) row[x] = 0;
    }
  }
  SDL_UnlockSurface(picture);
}

// Pictures and the screen share the one format the page has.
SDL_Surface* inFormatOf(SDL_Surface* picture, const SDL_Surface* /*screen*/) { return picture; }
