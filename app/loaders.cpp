#include "loaders.h"

#include <SDL_image.h>

#include "picture_files.h"

void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
  if (picture == nullptr) return;
  SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, red, green, blue));
}

SDL_Surface* readBmp(const char* path) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  if (stream == nullptr) return nullptr;
  if (!bmpHeaderIsSane(stream)) {
    SDL_RWclose(stream);
    return nullptr;
  }
  return SDL_LoadBMP_RW(stream, 1);
}

SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* picture = readBmp(path);
  setKey(picture, red, green, blue);
  return picture;
}

SDL_Surface* loadJpeg(const char* path) {
  if (!imageFileIsSane(path)) return nullptr;
  return IMG_Load(path);
}
