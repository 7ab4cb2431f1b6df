#include <SDL.h>

#include <cstdlib>

#include "../base/constants.h"
#include "../base/message_table.h"
#include "renderer_choice.h"
#include "screen.h"
#include "video_start.h"

namespace {

// With no display to show on, SDL 2 falls back on a driver that draws
// into memory only, and the classic SDL 1.2 on one that draws in the
// terminal: the game would run for ever with no window. A driver named in
// the environment is taken as asked.
bool onlyInvisibleDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return false;
  char name[32] = "";
  if (SDL_VideoDriverName(name, sizeof name) == nullptr) return false;
  return !showsWindows(name);
}

}  // namespace

bool startScreen() {
  chooseRendererForDisplay();
  if (startVideo() < 0) {
    finishVideoStart();
    return false;
  }
  return true;
}

SDL_Surface* openScreen() {
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  finishVideoStart();
  if (screen == nullptr) {
    say(Message::ScreenNotOpened, SDL_GetError());
  } else if (onlyInvisibleDisplay()) {
    say(Message::NoVisibleDisplay);
    screen = nullptr;
  }
  return screen;
}
