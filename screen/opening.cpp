#include <SDL.h>

#include <cstdlib>
#include <string>

#include "../base/constants.h"
#include "../base/message_table.h"
#include "display_probe.h"
#include "renderer_choice.h"
#include "screen.h"
#include "server_hold.h"
#include "video_start.h"

namespace {

// Why the X11 display cannot be used, found before SDL starts; empty when
// it can, or when SDL will not try X11.
std::string whyNotX11;

// The X11 display, asked when SDL would try it.
DisplayAnswer checkX11() {
  whyNotX11.clear();
  const char* display = std::getenv("DISPLAY");
  if (!sdlWouldTryX11(display, std::getenv("SDL_VIDEODRIVER"))) return DisplayAnswer::Unknown;
  DisplayCheck check = checkX11Display(display, DISPLAY_DEADLINE_MS, holdDisplayServer);
  whyNotX11 = displayFailureMessage(display, check);
  return check.answer;
}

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
  // Before SDL, which would wait for ever on a display that never answers;
  // one that answers is held from then until SDL has the screen.
  if (checkX11() == DisplayAnswer::Silent) {
    say(whyNotX11);
    return false;
  }
  // The renderer is chosen for the X11 display; one that refused the game
  // is not asked again.
  if (whyNotX11.empty()) chooseRendererForDisplay();
  if (startVideo(!whyNotX11.empty()) < 0) {
    finishVideoStart();
    releaseDisplayServer();
    if (!whyNotX11.empty()) say(whyNotX11);
    say(Message::VideoNotStarted);
    return false;
  }
  return true;
}

SDL_Surface* openScreen() {
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  finishVideoStart();
  releaseDisplayServer();
  if (screen == nullptr) {
    say(Message::ScreenNotOpened, SDL_GetError());
  } else if (onlyInvisibleDisplay()) {
    if (!whyNotX11.empty()) say(whyNotX11);
    else say(Message::NoVisibleDisplay);
    screen = nullptr;
  }
  return screen;
}
