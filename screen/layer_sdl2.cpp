#include "layer_sdl2.h"

#include <dlfcn.h>

#include "../base/library_symbol.h"

namespace {

LayerSdl2 lookedUp() {
  LayerSdl2 sdl2;
  findSymbol(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", sdl2.getWindow);
  void* library = loadedSdl2();
  if (library == nullptr) return sdl2;
  findSymbol(library, "SDL_SetWindowGrab", sdl2.setWindowGrab);
  findSymbol(library, "SDL_GetWindowFlags", sdl2.getWindowFlags);
  findSymbol(library, "SDL_GetWindowSize", sdl2.getWindowSize);
  findSymbol(library, "SDL_WarpMouseInWindow", sdl2.warpMouseInWindow);
  findSymbol(library, "SDL_EnableScreenSaver", sdl2.enableScreenSaver);
  findSymbol(library, "SDL_DisableScreenSaver", sdl2.disableScreenSaver);
  findSymbol(library, "SDL_IsScreenSaverEnabled", sdl2.isScreenSaverEnabled);
  findSymbol(library, "SDL_GetWindowWMInfo", sdl2.getWindowWMInfo);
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
