#include "loaders.h"

#include <SDL_image.h>

void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
  if (picture == nullptr) return;
  SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, red, green, blue));
}

SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  if (stream == nullptr) return nullptr;
  SDL_Surface* picture = SDL_LoadBMP_RW(stream, 1);
  setKey(picture, red, green, blue);
  return picture;
}

namespace {

// A JPEG cut short still decodes, its missing rows filled in grey; so a file
// that starts as a JPEG must also end with the end-of-image marker to count
// as read. Other contents are left to the reader.
bool wholeIfJpeg(const char* path) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  if (stream == nullptr) return false;
  Uint8 head[2] = {0, 0};
  Uint8 tail[2] = {0, 0};
  bool whole = true;
  if (SDL_RWread(stream, head, 1, 2) == 2 && head[0] == 0xFF && head[1] == 0xD8) {
    whole = SDL_RWseek(stream, -2, RW_SEEK_END) >= 0 && SDL_RWread(stream, tail, 1, 2) == 2 &&
            tail[0] == 0xFF && tail[1] == 0xD9;
  }
  SDL_RWclose(stream);
  return whole;
}

}  // namespace

SDL_Surface* loadJpeg(const char* path) { return wholeIfJpeg(path) ? IMG_Load(path) : nullptr; }
