#include "screen_saver.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "../base/library_symbol.h"
#include "layer_sdl2.h"

namespace {

// SDL 2 (up to 2.32 at least) holds the X server's own screen saver off
// with the MIT-SCREEN-SAVER extension's suspension when no session bus
// takes its inhibition; but it lets it work again only through the bus, so
// that without one the suspension stayed for the whole run. The suspension
// belongs to SDL 2's connection, so it is lifted on that connection, with
// the library SDL 2 loaded for it. Lifting a suspension that is not there
// does nothing.
void liftX11Suspension(const LayerSdl2& sdl2) {
  void* window = sdl2.window();
  if (window == nullptr || sdl2.getWindowWMInfo == nullptr) return;
  LayerSdl2WindowSystem system;
  if (sdl2.getWindowWMInfo(window, &system) == 0 || system.subsystem != SDL2_SYSWM_X11) return;
  void* saver = dlopen("libXss.so.1", RTLD_NOW | RTLD_NOLOAD);
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  auto suspend =
      saver ? librarySymbol<void (*)(void*, int)>(saver, "XScreenSaverSuspend") : nullptr;
  auto flush = x11 ? librarySymbol<int (*)(void*)>(x11, "XFlush") : nullptr;
  if (suspend != nullptr && flush != nullptr) {
    suspend(system.info.x11.display, 0);
    flush(system.info.x11.display);
  }
  if (saver != nullptr) dlclose(saver);
  if (x11 != nullptr) dlclose(x11);
}

bool playerKeepsItOff() {
  const char* asked = std::getenv("SDL_VIDEO_ALLOW_SCREENSAVER");
  return asked != nullptr && std::strcmp(asked, "0") == 0;
}

}  // namespace

void letScreenSaverWork(bool working) {
  const LayerSdl2& sdl2 = layerSdl2();
  if (working && !playerKeepsItOff() && sdl2.enableScreenSaver != nullptr) {
    sdl2.enableScreenSaver();
    liftX11Suspension(sdl2);
  } else if (!working && sdl2.disableScreenSaver != nullptr) {
    sdl2.disableScreenSaver();
  }
}

bool screenSaverWorks() {
  const LayerSdl2& sdl2 = layerSdl2();
  return sdl2.isScreenSaverEnabled != nullptr && sdl2.isScreenSaverEnabled() != 0;
}
