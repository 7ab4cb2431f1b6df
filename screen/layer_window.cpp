/*
 * Finds the SDL 2 window behind the 1.2 layer, hands out its framebuffer for direct writing and
 * sends changed rectangles of it to the screen. inspectLayerWindow keeps the window in a variable
 * the other two functions read, so it must run before them and again after a switch of video mode.
 * The SDL 2 functions are looked up once, at first use, so that use must come after the layer has
 * loaded SDL 2.
 */
#include "layer_window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "../base/library_symbol.h"

namespace {

// The parts of SDL 2's structures read here, as SDL 2's stable ABI lays
// them out.
struct Sdl2PixelFormat {
  Uint32 format;
  void* palette;
  Uint8 bitsPerPixel;
  Uint8 bytesPerPixel;
  Uint8 padding[2];
  Uint32 redMask;
  Uint32 greenMask;
  Uint32 blueMask;
  Uint32 alphaMask;
  Uint8 redLoss;
  Uint8 greenLoss;
  Uint8 blueLoss;
  Uint8 alphaLoss;
  Uint8 redShift;
  Uint8 greenShift;
  Uint8 blueShift;
  Uint8 alphaShift;
};

// Only the leading fields: SDL 2's structure goes on after these, so it is read through SDL 2's
// pointer and not created or copied here.
struct Sdl2Surface {
  Uint32 flags;
  Sdl2PixelFormat* format;
  int w;
  int h;
  int pitch;
  void* pixels;
};

struct Sdl2Rect {
  int x;
  int y;
  int w;
  int h;
};

// SDL 2 fills this one in, so it must have the full size: a field short, and the call would write
// past its end.
struct Sdl2RendererInfo {
  const char* name;
  Uint32 flags;
  Uint32 textureFormatCount;
  Uint32 textureFormats[16];
  int maxTextureWidth;
  int maxTextureHeight;
};

struct Sdl2 {
  void* (*getWindow)() = nullptr;  // the layer's own
  const char* (*currentVideoDriver)() = nullptr;
  void* (*getRenderer)(void*) = nullptr;
  int (*rendererInfo)(void*, Sdl2RendererInfo*) = nullptr;
  Sdl2Surface* (*windowSurface)(void*) = nullptr;
  int (*updateWindowSurfaceRects)(void*, const Sdl2Rect*, int) = nullptr;
  bool reached() const {
    return currentVideoDriver && getRenderer && rendererInfo && windowSurface &&
           updateWindowSurfaceRects;
  }
};

Sdl2 lookedUp() {
  Sdl2 sdl2;
  findSymbol(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", sdl2.getWindow);
  void* library = loadedSdl2();
  if (library == nullptr) return sdl2;
  findSymbol(library, "SDL_GetCurrentVideoDriver", sdl2.currentVideoDriver);
  findSymbol(library, "SDL_GetRenderer", sdl2.getRenderer);
  findSymbol(library, "SDL_GetRendererInfo", sdl2.rendererInfo);
  findSymbol(library, "SDL_GetWindowSurface", sdl2.windowSurface);
  findSymbol(library, "SDL_UpdateWindowSurfaceRects", sdl2.updateWindowSurfaceRects);
  dlclose(library);  // the layer keeps it loaded
  return sdl2;
}

Sdl2& sdl2() {
  static Sdl2 functions = lookedUp();
  return functions;
}

// Borrowed from the layer and not freed here; null until inspectLayerWindow finds one.
void* window = nullptr;

// A channel's bits, when its mask is one run of them.
int channelBits(Uint32 mask, Uint8 shift) {
  // Mask 0xF800 with shift 11 gives 0x1F, so 5 bits. A mask with a gap, such as 0x5, leaves bits
  // after the first run and counts as 0, which drawable refuses.
  Uint32 run = mask >> shift;
  int bits = 0;
  while (run & 1u) {
    run >>= 1;
    ++bits;
  }
  return run == 0 ? bits : 0;
}

// The framebuffers the scaler writes: 32 bits with 8 or 10 a channel, 16
// with 5 or 6.
bool drawable(const Sdl2PixelFormat& format, WindowPixelLayout& layout) {
  layout = WindowPixelLayout{format.redShift,
                             format.greenShift,
                             format.blueShift,
                             format.alphaMask,
                             format.bytesPerPixel,
                             channelBits(format.redMask, format.redShift),
                             channelBits(format.greenMask, format.greenShift),
                             channelBits(format.blueMask, format.blueShift)};
  int least = std::min({layout.redBits, layout.greenBits, layout.blueBits});
  int most = std::max({layout.redBits, layout.greenBits, layout.blueBits});
  // 5, 6 and 5 bits in two bytes pass; packed pixels of three bytes fail both tests.
  if (format.bytesPerPixel == 4) return least >= 8 && most <= 10;
  return format.bytesPerPixel == 2 && least >= 5 && most <= 6;
}

}  // namespace

LayerWindowOffer inspectLayerWindow() {
  LayerWindowOffer offer;
  const Sdl2& functions = sdl2();
  window = functions.getWindow ? functions.getWindow() : nullptr;
  offer.windowExported = window != nullptr;
  offer.sdl2Reached = functions.reached();
  // The names stay empty here, so choosePresentPath settles on the layer.
  if (!offer.windowExported || !offer.sdl2Reached) return offer;
  const char* driver = functions.currentVideoDriver();
  offer.videoDriver = driver ? driver : "";
  void* renderer = functions.getRenderer(window);
  Sdl2RendererInfo info{};
  if (renderer != nullptr && functions.rendererInfo(renderer, &info) == 0 && info.name) {
    offer.renderer = info.name;
  }
  return offer;
}

bool layerWindowPixels(WindowPixels& pixels) {
  if (window == nullptr || !sdl2().reached()) return false;
  Sdl2Surface* surface = sdl2().windowSurface(window);
  if (surface == nullptr || surface->pixels == nullptr || surface->format == nullptr) return false;
  WindowPixelLayout layout;
  // drawable goes first: it fills the layout and lets only 2 or 4 bytes through, so the remainder
  // never divides by zero. Each row must start a whole number of pixels after the last.
  if (!drawable(*surface->format, layout) || surface->pitch % layout.bytesPerPixel != 0) {
    return false;
  }
  pixels.pixels = surface->pixels;
  pixels.pitch = surface->pitch;
  pixels.width = surface->w;
  pixels.height = surface->h;
  pixels.layout = layout;
  return true;
}

bool sendLayerWindowAreas(const WindowArea* areas, int count) {
  if (window == nullptr || !sdl2().reached()) return false;
  std::vector<Sdl2Rect> rects;
  rects.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    rects.push_back(Sdl2Rect{areas[i].x, areas[i].y, areas[i].w, areas[i].h});
  }
  // SDL 2 answers 0 on success; it fails when a resize has invalidated the surface, until
  // layerWindowPixels fetches a new one.
  return sdl2().updateWindowSurfaceRects(window, rects.data(), count) == 0;
}
