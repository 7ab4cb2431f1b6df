// The keys as the loops read them: by their symbol under a Latin layout, by
// their place where the layout gives another script's letter.
#include <gtest/gtest.h>

#include <ostream>

#include "base/window_events.h"
#include "case_names.h"

namespace {

struct KeyCase {
  const char* layout;
  int sym;
  int scancode;
  int meant;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.layout << " sym " << c.sym << " place " << c.scancode;
}

class KeyMeant : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMeant, IsWhatThePlayerReadsOnTheKey) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLKey(GetParam().sym);
  event.key.keysym.scancode = Uint8(GetParam().scancode);
  Input input = translate(event);
  EXPECT_EQ(input.kind, InputKind::Key);
  EXPECT_EQ(int(input.key), GetParam().meant);
}

// The places are X11's key codes: P 33, N 57, Escape 9, Space 65, Q 24.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyMeant,
    testing::Values(KeyCase{"us", SDLK_p, 33, SDLK_p}, KeyCase{"us", SDLK_n, 57, SDLK_n},
                    // Cyrillic letters come as SDL 1.2's world keys (з is 218).
                    KeyCase{"ru", SDLK_WORLD_58, 33, SDLK_p},
                    KeyCase{"ru", SDLK_WORLD_26, 57, SDLK_n},
                    KeyCase{"ru", SDLK_WORLD_9, 24, SDLK_WORLD_9},
                    // A letter with no symbol in SDL 1.2 at all.
                    KeyCase{"he", SDLK_UNKNOWN, 33, SDLK_p},
                    // Under Latin layouts the letter on the key wins over the place.
                    KeyCase{"dvorak", SDLK_l, 33, SDLK_l}, KeyCase{"dvorak", SDLK_p, 27, SDLK_p},
                    KeyCase{"fr", SDLK_n, 57, SDLK_n},
                    // Keys that are no letters keep their symbol wherever they lie.
                    KeyCase{"ru", SDLK_ESCAPE, 9, SDLK_ESCAPE},
                    KeyCase{"ru", SDLK_SPACE, 65, SDLK_SPACE},
                    KeyCase{"colemak", SDLK_SEMICOLON, 33, SDLK_SEMICOLON}),
    testsupport::NamedByValue());

}  // namespace
