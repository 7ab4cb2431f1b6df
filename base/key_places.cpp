#include "key_places.h"

#include <iterator>

namespace {

struct KeyPlace {
  Uint8 scancode;  // as SDL 1.2 gives it: the X11 key code on Linux
  SDLKey letter;
};

// The PC keyboard's places of the letters play answers.
constexpr KeyPlace PLAY_LETTER_PLACES[] = {
    {33, SDLK_p},
    {57, SDLK_n},
};

bool latinLetter(SDLKey sym) { return sym >= SDLK_a && sym <= SDLK_z; }

// Letters of other scripts arrive as SDL 1.2's "world" keys, or as no
// symbol at all.
bool otherScript(SDLKey sym) {
  return sym == SDLK_UNKNOWN || (sym >= SDLK_WORLD_0 && sym <= SDLK_WORLD_95);
}

}  // namespace

SDLKey keyMeant(const SDL_keysym& key) {
  if (latinLetter(key.sym) || !otherScript(key.sym)) return key.sym;
  for (const KeyPlace& place : PLAY_LETTER_PLACES) {
    if (place.scancode == key.scancode) return place.letter;
  }
  return key.sym;
}
