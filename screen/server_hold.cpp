#include "server_hold.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "../base/library_symbol.h"

namespace {

Display* held = nullptr;
int (*closeHeld)(Display*) = nullptr;

// A driver that is not X11 (the dummy driver of the tests, Wayland) opens
// no X connection to protect.
bool onX11() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::strcmp(driver, "x11") != 0) return false;
  return std::getenv("DISPLAY") != nullptr;
}

}  // namespace

void holdDisplayServer() {
  if (held != nullptr || !onX11()) return;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) return;
  auto openDisplay = librarySymbol<Display* (*)(const char*)>(x11, "XOpenDisplay");
  closeHeld = librarySymbol<int (*)(Display*)>(x11, "XCloseDisplay");
  if (openDisplay != nullptr && closeHeld != nullptr) held = openDisplay(nullptr);
}

void releaseDisplayServer() {
  if (held == nullptr) return;
  closeHeld(held);
  held = nullptr;
}
