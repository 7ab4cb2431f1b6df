/*
 * Switches the desktop's screen saver through SDL 2 functions that may be absent, each tested for
 * null before its call.
 */
#include "screen_saver.h"

#include <cstdlib>
#include <cstring>

#include "layer_sdl2.h"

namespace {

// Only the exact text "0" gives true; an unset or empty variable gives false.
bool playerKeepsItOff() {
  const char* asked = std::getenv("SDL_VIDEO_ALLOW_SCREENSAVER");
  return asked != nullptr && std::strcmp(asked, "0") == 0;
}

}  // namespace

void letScreenSaverWork(bool working) {
  const LayerSdl2& sdl2 = layerSdl2();
  // When the player keeps it off, a request to let it work matches neither branch and changes
  // nothing.
  if (working && !playerKeepsItOff() && sdl2.enableScreenSaver != nullptr) {
    sdl2.enableScreenSaver();
  } else if (!working && sdl2.disableScreenSaver != nullptr) {
    sdl2.disableScreenSaver();
  }
}

bool screenSaverWorks() {
  const LayerSdl2& sdl2 = layerSdl2();
  return sdl2.isScreenSaverEnabled != nullptr && sdl2.isScreenSaverEnabled() != 0;
}
