// The pictures in a browser. The page packs them and has the browser decode
// them before the program starts (a preloaded file that fails to decode is
// left out); SDL_image's IMG_Load hands out what was decoded. Every surface
// is 32-bit RGBA, and the page's SDL does nothing with a colour key: the
// key colour is made transparent in the picture itself.
#include "../loaders.h"

#include <SDL_image.h>
#include <emscripten.h>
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

}  // namespace

SDL_Surface* readBmp(const char* path) { return readPicture(path); }

SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* picture = readBmp(path);
  setKey(picture, red, green, blue);
  return picture;
}

SDL_Surface* loadJpeg(const char* path) { return readPicture(path); }

// clang-format off
// IMG_Load has read the picture's pixels back from its canvas once, and
// keeps them: the key colour is made transparent there and put back, with
// no second read, which the browser warns about on the console.
EM_JS(void, keyToTransparency, (SDL_Surface* picture, unsigned key), {
  var data = SDL.surfaces[picture];
  if (!data || !data.image) return;
  var pixels = new Uint32Array(data.image.data.buffer);
  for (var i = 0; i < pixels.length; ++i) {
    if ((pixels[i] & 0xffffff) === key) pixels[i] = 0;
  }
  data.ctx.putImageData(data.image, 0, 0);
  if (data.buffer) HEAPU8.set(data.image.data, data.buffer);
});
// clang-format on

void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
  if (picture == nullptr) return;
  keyToTransparency(picture, Uint32(red) | Uint32(green) << 8 | Uint32(blue) << 16);
}

// Pictures and the screen share the one format the page has.
SDL_Surface* inFormatOf(SDL_Surface* picture, const SDL_Surface* /*screen*/) { return picture; }
