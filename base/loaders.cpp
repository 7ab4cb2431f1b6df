#include "loaders.h"

#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include "picture_files.h"

void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
  if (picture == nullptr) return;
  SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, red, green, blue));
}

namespace {

// The open file as a stream that closes it; null, with the file closed,
// when SDL cannot make one.
SDL_RWops* streamOf(FILE* file) {
  SDL_RWops* stream = SDL_RWFromFP(file, 1);
  if (stream == nullptr) std::fclose(file);
  return stream;
}

SDL_Surface* readBmpFile(FILE* file) {
  SDL_RWops* stream = streamOf(file);
  if (stream == nullptr) return nullptr;
  if (!bmpHeaderIsSane(stream)) {
    SDL_RWclose(stream);
    return nullptr;
  }
  return SDL_LoadBMP_RW(stream, 1);
}

// Read as a JPEG and nothing else: IMG_Load would take the format from the
// content and decode a PNG or a GIF at whatever size it claims.
SDL_Surface* readJpegFile(FILE* file) {
  if (!jpegIsSound(file)) {
    std::fclose(file);
    return nullptr;
  }
  SDL_RWops* stream = streamOf(file);
  if (stream == nullptr) return nullptr;
  SDL_Surface* picture = IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  return picture;
}

}  // namespace

SDL_Surface* readBmp(const char* path) {
  FILE* file = openPictureFile(path);
  return file == nullptr ? nullptr : readBmpFile(file);
}

SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* picture = readBmp(path);
  setKey(picture, red, green, blue);
  return picture;
}

SDL_Surface* loadJpeg(const char* path) {
  FILE* file = openPictureFile(path);
  if (file == nullptr) return nullptr;
  switch (formatOf(file)) {
    case PictureFormat::Jpeg: return readJpegFile(file);
    case PictureFormat::Bmp: return readBmpFile(file);
    case PictureFormat::Other: break;
  }
  std::fclose(file);
  return nullptr;
}

namespace {

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
  return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
         a->Bmask == b->Bmask && a->Amask == b->Amask;
}

Uint32 pixelValue(const SDL_Surface* surface, int x, int y) {
  const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel;
  switch (surface->format->BytesPerPixel) {
    case 1: return *at;
    case 2: return *reinterpret_cast<const Uint16*>(at);
    case 3:
      return SDL_BYTEORDER == SDL_BIG_ENDIAN ? Uint32(at[0] << 16 | at[1] << 8 | at[2])
                                             : Uint32(at[0] | at[1] << 8 | at[2] << 16);
    default: return *reinterpret_cast<const Uint32*>(at);
  }
}

// A value of the 16-bit display that no pixel of the picture has, or false
// when every value is taken.
bool unusedValue(const SDL_Surface* picture, Uint16& unused) {
  std::vector<bool> used(65536, false);
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) used[pixelValue(picture, x, y)] = true;
  }
  for (Uint32 value = 0; value < used.size(); ++value) {
    if (!used[value]) {
      unused = Uint16(value);
      return true;
    }
  }
  return false;
}

// Gives the converted copy the original's transparent pixels, in a colour
// of their own.
bool carryKey(const SDL_Surface* original, Uint32 key, SDL_Surface* converted) {
  Uint16 unused = 0;
  if (converted->format->BytesPerPixel != 2 || !unusedValue(converted, unused)) return false;
  for (int y = 0; y < original->h; ++y) {
    Uint16* row =
        reinterpret_cast<Uint16*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
    for (int x = 0; x < original->w; ++x) {
      if (pixelValue(original, x, y) == key) row[x] = unused;
    }
  }
  SDL_SetColorKey(converted, SDL_SRCCOLORKEY, unused);
  return true;
}

}  // namespace

SDL_Surface* inFormatOf(SDL_Surface* picture, const SDL_Surface* screen) {
  if (picture == nullptr || screen == nullptr || sameFormat(picture->format, screen->format)) {
    return picture;
  }
  bool keyed = (picture->flags & SDL_SRCCOLORKEY) != 0;
  Uint32 key = picture->format->colorkey;
  // Converted without the key, so that every pixel is converted as a blit
  // would draw it.
  if (keyed) SDL_SetColorKey(picture, 0, 0);
  SDL_Surface* converted = SDL_ConvertSurface(picture, screen->format, SDL_SWSURFACE);
  if (keyed) SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
  if (converted != nullptr && keyed && !carryKey(picture, key, converted)) {
    SDL_FreeSurface(converted);
    converted = nullptr;
  }
  if (converted == nullptr) return picture;
  SDL_FreeSurface(picture);
  return converted;
}
