#include "layer_sdl2.h"

#include <dlfcn.h>

#include "../base/library_symbol.h"

namespace {

template <typename Function>
void find(void* library, const char* name, Function& function) {
  function = librarySymbol<Function>(library, name);
}

LayerSdl2 lookedUp() {
  LayerSdl2 sdl2;
  find(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", sdl2.getWindow);
  // Only the SDL 2 already loaded: never a second copy of it.
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return sdl2;
  find(library, "SDL_SetWindowGrab", sdl2.setWindowGrab);
  find(library, "SDL_GetWindowFlags", sdl2.getWindowFlags);
  find(library, "SDL_GetWindowSize", sdl2.getWindowSize);
  find(library, "SDL_WarpMouseInWindow", sdl2.warpMouseInWindow);
  find(library, "SDL_EnableScreenSaver", sdl2.enableScreenSaver);
  find(library, "SDL_DisableScreenSaver", sdl2.disableScreenSaver);
  find(library, "SDL_IsScreenSaverEnabled", sdl2.isScreenSaverEnabled);
  find(library, "SDL_GetWindowWMInfo", sdl2.getWindowWMInfo);
  dlclose(library);  // the layer keeps it loaded
  return sdl2;
}

}  // namespace

// The layer may load SDL 2 only when the video starts: until it has, the
// look-up is made again at each call.
const LayerSdl2& layerSdl2() {
  static LayerSdl2 functions;
  if (functions.setWindowGrab == nullptr) functions = lookedUp();
  return functions;
}
