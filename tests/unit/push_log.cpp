/*
 * Keeps a copy of the display surface's bytes and updates it only with the rectangles the game
 * pushes, so a test can tell what was drawn from what was really shown. Both SDL update functions
 * pass through record(), which counts the push, runs the hook and copies the rectangles, before
 * the real function is called. PushLog objects hold nothing themselves: they all use the one
 * static watch, so only one can be in use at a time. The display must be open before a PushLog is
 * built and keep its size while it is used.
 */
#include "push_log.h"

#include <dlfcn.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct Watch {
  bool on = false;
  long pushes = 0;
  int depth = 0;  // the layer may call one push from the other
  std::vector<Uint8> shown;
  std::function<void()> hook;
};

Watch watch;

void keep(SDL_Surface* screen, SDL_Rect rect) {
  // SDL takes an all-zero rectangle to mean the whole screen.
  if (rect.x == 0 && rect.y == 0 && rect.w == 0 && rect.h == 0) {
    rect.w = Uint16(screen->w);
    rect.h = Uint16(screen->h);
  }
  int bytes = screen->format->BytesPerPixel;
  int right = std::min(screen->w, rect.x + int(rect.w));
  int bottom = std::min(screen->h, rect.y + int(rect.h));
  // The rectangle is clipped to the surface on all sides, so a push reaching past an edge can't
  // write outside the copy.
  for (int y = std::max(0, int(rect.y)); y < bottom; ++y) {
    int left = std::max(0, int(rect.x));
    if (right <= left) return;
    size_t offset = size_t(y) * screen->pitch + size_t(left) * bytes;
    std::memcpy(&watch.shown[offset], static_cast<Uint8*>(screen->pixels) + offset,
                size_t(right - left) * bytes);
  }
}

void record(SDL_Surface* screen, int count, const SDL_Rect* rects) {
  // At depth 2 the layer is forwarding a push already counted.
  if (!watch.on || watch.depth > 1 || screen != SDL_GetVideoSurface()) return;
  ++watch.pushes;
  if (watch.hook) watch.hook();
  for (int i = 0; i < count; ++i) keep(screen, rects[i]);
}

template <typename Function>
Function next(const char* name) {
  // RTLD_NEXT skips this binary's own definition; a plain lookup could find the wrapper again and
  // recurse without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  static auto real = next<void (*)(SDL_Surface*, int, SDL_Rect*)>("SDL_UpdateRects");
  ++watch.depth;
  record(screen, count, rects);
  real(screen, count, rects);
  --watch.depth;
}

extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  static auto real = next<void (*)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32)>("SDL_UpdateRect");
  ++watch.depth;
  SDL_Rect rect = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
  record(screen, 1, &rect);
  real(screen, x, y, w, h);
  --watch.depth;
}

namespace testsupport {

PushLog::PushLog() {
  SDL_Surface* screen = SDL_GetVideoSurface();
  watch = Watch();
  watch.shown.assign(size_t(screen->pitch) * screen->h, 0);
  std::memcpy(watch.shown.data(), screen->pixels, watch.shown.size());
  watch.on = true;
}

PushLog::~PushLog() {
  watch.on = false;
  watch.hook = nullptr;
}

long PushLog::pushes() const { return watch.pushes; }

bool PushLog::showsSurface() const {
  SDL_Surface* screen = SDL_GetVideoSurface();
  return std::memcmp(watch.shown.data(), screen->pixels, watch.shown.size()) == 0;
}

Uint32 PushLog::shownAt(int x, int y) const {
  SDL_Surface* screen = SDL_GetVideoSurface();
  // A pixel may have fewer than four bytes, so the rest must start at zero.
  Uint32 pixel = 0;
  int bytes = screen->format->BytesPerPixel;
  std::memcpy(&pixel, &watch.shown[size_t(y) * screen->pitch + size_t(x) * bytes], bytes);
  return pixel;
}

const std::vector<Uint8>& PushLog::shownPicture() const { return watch.shown; }

void PushLog::onPush(std::function<void()> hook) { watch.hook = std::move(hook); }

}  // namespace testsupport
