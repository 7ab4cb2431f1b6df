#include "video_start.h"

#include <SDL.h>
#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "../base/library_symbol.h"

namespace {

// SDL 1.2's and SDL 2's drivers that show nothing to a player at a desktop.
const char* const NO_WINDOW_DRIVERS[] = {"offscreen", "dummy", "evdev",   "caca",
                                         "aalib",     "fbcon", "directfb"};

// What startVideo put in the environment, taken away again once the
// screen is open.
std::vector<const char*> startVariables;

void setForTheStart(const char* name, const std::string& value) {
  if (value.empty() || setenv(name, value.c_str(), 1) != 0) return;
  startVariables.push_back(name);
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

// The drivers the SDL 2 below the compatibility layer has, in the order it
// tries them; none under the classic SDL 1.2, which has no SDL 2 to ask.
std::vector<std::string> sdl2Drivers() {
  void* sdl2 = loadedSdl2();
  if (sdl2 == nullptr) return {};
  auto count = librarySymbol<int (*)()>(sdl2, "SDL_GetNumVideoDrivers");
  auto name = librarySymbol<const char* (*)(int)>(sdl2, "SDL_GetVideoDriver");
  std::vector<std::string> drivers;
  if (count != nullptr && name != nullptr) {
    for (int index = 0; index < count(); ++index) {
      if (name(index) != nullptr) drivers.emplace_back(name(index));
    }
  }
  dlclose(sdl2);
  return drivers;
}

}  // namespace

bool showsWindows(const std::string& driverName) {
  return std::none_of(
      std::begin(NO_WINDOW_DRIVERS), std::end(NO_WINDOW_DRIVERS),
      [&driverName](const char* name) { return strcasecmp(name, driverName.c_str()) == 0; });
}

bool waylandReachable(const char* runtimeDir, const char* display, const char* socket) {
  if (isSet(socket)) return true;
  if (isSet(display) && display[0] == '/') return true;
  return isSet(runtimeDir) && runtimeDir[0] == '/';
}

std::string orderWithoutWayland(const std::vector<std::string>& drivers) {
  return orderWithout(drivers, {"wayland"});
}

std::string orderWithout(const std::vector<std::string>& drivers,
                         const std::vector<std::string>& left) {
  std::string order;
  for (const std::string& driver : drivers) {
    bool named = std::any_of(left.begin(), left.end(), [&driver](const std::string& name) {
      return strcasecmp(driver.c_str(), name.c_str()) == 0;
    });
    if (!named) order += (order.empty() ? "" : ",") + driver;
  }
  return order;
}

int startVideo(bool x11Refused) {
  startVariables.clear();
  // SDL 2 would hold the screen saver off for the whole run; the game holds
  // it off only in play.
  if (std::getenv("SDL_VIDEO_ALLOW_SCREENSAVER") == nullptr) {
    setForTheStart("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
  }
  if (!isSet(std::getenv("SDL_VIDEODRIVER"))) {
    std::vector<std::string> left;
    if (!waylandReachable(std::getenv("XDG_RUNTIME_DIR"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("WAYLAND_SOCKET"))) {
      left.emplace_back("wayland");
    }
    if (x11Refused) left.emplace_back("x11");
    if (!left.empty()) setForTheStart("SDL_VIDEODRIVER", orderWithout(sdl2Drivers(), left));
    // Where no window system answers, the classic SDL 1.2 falls to libcaca,
    // whose terminal driver ends the program when there is no terminal and
    // draws the game as text when there is one. Its null driver lets SDL
    // start, so that the game can say there is no display.
    if (std::getenv("CACA_DRIVER") == nullptr) setForTheStart("CACA_DRIVER", "null");
  }
  return SDL_Init(SDL_INIT_VIDEO);
}

void finishVideoStart() {
  for (const char* name : startVariables) unsetenv(name);
  startVariables.clear();
}
