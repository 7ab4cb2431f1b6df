#include "display.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../base/rects.h"
#include "held_frame.h"
#include "pointer.h"
#include "screen.h"
#include "window_show.h"

namespace {

// More bands than this are sent as the one rectangle around them all.
constexpr int MAX_BANDS = 64;
// More rectangles that may differ than this are kept as the one around them.
constexpr int MAX_MAY_DIFFER = 16;

// What the screen shows, row by row as the display surface holds it.
struct ScreenCopy {
  const SDL_Surface* surface = nullptr;
  int pitch = 0;
  int height = 0;
  std::vector<Uint8> pixels;
  bool valid = false;
};

// All that the program knows of what the screen holds, in one owner.
struct ScreenHeld {
  ScreenCopy copy;
  // Where the display surface may differ from the copy: outside these
  // rectangles the two are the same. A push that is not told where the
  // caller drew leaves the whole screen here, as a whole push leaves nothing.
  std::vector<SDL_Rect> mayDiffer;
  // The window must be sent whole at the next push, whatever that push asks.
  bool repaintDue = false;
  // The frames since the layer last showed one went through its window
  // behind its back: what it holds is old.
  bool layerBehind = false;
  // The layer's window, where the frames are shown through it.
  WindowShow window;
  HeldFrame frame;
  // A frame behind schedule left out its push: the next push sends all
  // that changed since the last one.
  bool pushLeftOut = false;
};

ScreenHeld held;

SDL_Rect wholeOf(const SDL_Surface* screen) {
  return SDL_Rect{0, 0, Uint16(screen->w), Uint16(screen->h)};
}

bool copyMatches(const SDL_Surface* screen) {
  return held.copy.valid && held.copy.surface == screen && held.copy.pitch == screen->pitch &&
         held.copy.height == screen->h;
}

const Uint8* rowOf(const SDL_Surface* screen, int y) {
  return static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
}

void keepAll(const SDL_Surface* screen) {
  held.copy.surface = screen;
  held.copy.pitch = screen->pitch;
  held.copy.height = screen->h;
  held.copy.pixels.assign(rowOf(screen, 0), rowOf(screen, 0) + screen->pitch * screen->h);
  held.copy.valid = true;
  held.mayDiffer.clear();
}

// The rectangle clipped to the screen, as SDL clips it.
SDL_Rect clipped(const SDL_Surface* screen, const SDL_Rect& rect) {
  return overlap(rect, wholeOf(screen));
}

// Where pixel (x, y) starts in the copy.
std::size_t copyOffset(int y, int x, int bytes) {
  return std::size_t(y) * std::size_t(held.copy.pitch) + std::size_t(x) * std::size_t(bytes);
}

// Clipped first, so that whatever it is given it writes only inside the copy.
void keepRect(const SDL_Surface* screen, const SDL_Rect& rect) {
  SDL_Rect inside = clipped(screen, rect);
  int bytes = screen->format->BytesPerPixel;
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    std::memcpy(&held.copy.pixels[copyOffset(y, inside.x, bytes)],
                rowOf(screen, y) + inside.x * bytes, std::size_t(inside.w) * std::size_t(bytes));
  }
}

// The first and the last byte at which two spans differ, compared eight
// bytes at a time; false when they are the same.
bool differingBytes(const Uint8* now, const Uint8* before, int length, int& first, int& last) {
  constexpr int WORD = int(sizeof(std::uint64_t));
  // Most rows are the same: the library's compare says so fastest.
  if (std::memcmp(now, before, std::size_t(length)) == 0) return false;
  auto differs = [&](int at) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, now + at, sizeof a);
    std::memcpy(&b, before + at, sizeof b);
    return a != b;
  };
  int from = 0;
  while (from + WORD <= length && !differs(from)) from += WORD;
  while (now[from] == before[from]) ++from;
  int to = length;
  while (to - WORD >= from && !differs(to - WORD)) to -= WORD;
  while (now[to - 1] == before[to - 1]) --to;
  first = from;
  last = to - 1;
  return true;
}

// The columns from the first to the last pixel of row y within the area
// that differ from the copy; false when none does.
bool changedSpan(const SDL_Surface* screen, const SDL_Rect& area, int y, int& first, int& last) {
  int bytes = screen->format->BytesPerPixel;
  const Uint8* now = rowOf(screen, y) + area.x * bytes;
  const Uint8* before = &held.copy.pixels[copyOffset(y, area.x, bytes)];
  int from = 0;
  int to = 0;
  if (!differingBytes(now, before, area.w * bytes, from, to)) return false;
  first = area.x + from / bytes;
  last = area.x + to / bytes;
  return true;
}

// The bands of consecutive changed rows of the area, each as wide as its
// changes, added to the list.
void addChangedBands(const SDL_Surface* screen, const SDL_Rect& area,
                     std::vector<SDL_Rect>& bands) {
  int top = -1;
  int left = 0;
  int right = 0;
  int bottom = area.y + area.h;
  for (int y = area.y; y <= bottom; ++y) {
    int first = 0;
    int last = 0;
    bool changed = y < bottom && changedSpan(screen, area, y, first, last);
    if (changed && top < 0) {
      top = y;
      left = first;
      right = last;
    } else if (changed) {
      left = std::min(left, first);
      right = std::max(right, last);
    } else if (top >= 0) {
      bands.push_back(
          SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left + 1), Uint16(y - top)});
      top = -1;
    }
  }
}

// More rectangles than `most` become the one around them all. Bands come
// area after area, not row after row, so any of them may be the topmost.
void mergeIfMany(std::vector<SDL_Rect>& bands, int most) {
  if (int(bands.size()) <= most) return;
  SDL_Rect all = bands.front();
  for (const SDL_Rect& band : bands) all = around(all, band);
  bands.assign(1, all);
}

// The copy holds what the display surface does within the area.
bool copyHolds(const SDL_Surface* screen, const SDL_Rect& area) {
  SDL_Rect inside = clipped(screen, area);
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    int first = 0;
    int last = 0;
    if (changedSpan(screen, inside, y, first, last)) return false;
  }
  return true;
}

bool copyIsWhole(const SDL_Surface* screen) {
  if (held.mayDiffer.empty()) return true;
  return std::memcmp(held.copy.pixels.data(), rowOf(screen, 0), held.copy.pixels.size()) == 0;
}

// The whole display surface, through the layer's window where that path
// applies.
void showWhole(SDL_Surface* screen) {
  if (held.window.show(screen, nullptr, 0, true)) {
    held.layerBehind = true;
    return;
  }
  held.layerBehind = false;
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

// Rectangles of the display surface. `wholeWhenKept`: when the copy holds
// the whole surface, the layer is sent the whole surface instead, the same
// pixels shown at once.
void showRects(SDL_Surface* screen, int count, SDL_Rect* rects, bool wholeWhenKept) {
  if (held.window.show(screen, rects, count, false)) {
    held.layerBehind = true;
    return;
  }
  if (held.layerBehind || (wholeWhenKept && copyIsWhole(screen))) {
    held.layerBehind = false;
    SDL_UpdateRect(screen, 0, 0, 0, 0);
  } else {
    SDL_UpdateRects(screen, count, rects);
  }
}

// Sends the changed parts of the areas and keeps them in the copy.
//
// The 1.2 layer over SDL 2 shows a push of part of the screen only when it
// next takes the window system's events a frame's time after it last
// showed one, which a paced loop does after its wait: a whole frame late.
// A push of the whole screen it shows at once. So when the screen, once
// the changes are sent, shows the whole display surface (as it does but
// for a change a rectangle push leaves off), the whole surface is pushed:
// the same pixels, shown now.
void presentChanges(SDL_Surface* screen, const std::vector<SDL_Rect>& areas) {
  std::vector<SDL_Rect> bands;
  for (const SDL_Rect& area : areas) {
    if (area.w > 0 && area.h > 0) addChangedBands(screen, area, bands);
  }
  if (bands.empty()) return;
  mergeIfMany(bands, MAX_BANDS);
  for (const SDL_Rect& band : bands) keepRect(screen, band);
  showRects(screen, int(bands.size()), bands.data(), true);
}

// The rectangles clipped, but for those that lie within another: a pass
// lists every cell's capsule, most of them resting inside the bricks'
// rectangle, and each would be compared with the copy again.
std::vector<SDL_Rect> withinOthersLeftOut(const SDL_Surface* screen, int count,
                                          const SDL_Rect* rects) {
  std::vector<SDL_Rect> areas;
  areas.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) areas.push_back(clipped(screen, rects[i]));
  std::vector<SDL_Rect> kept;
  kept.reserve(areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    bool within = false;
    for (std::size_t j = 0; j < areas.size() && !within; ++j) {
      // Of two equal rectangles the first is kept.
      bool equal = inside(areas[j], areas[i]) && inside(areas[i], areas[j]);
      within = j != i && inside(areas[i], areas[j]) && (!equal || j < i);
    }
    if (!within) kept.push_back(areas[i]);
  }
  return kept;
}

bool wholeScreen(const SDL_Rect& rect) {
  return rect.x == 0 && rect.y == 0 && rect.w == 0 && rect.h == 0;
}

bool anyWholeScreen(int count, const SDL_Rect* rects) {
  for (int i = 0; i < count; ++i) {
    if (wholeScreen(rects[i])) return true;
  }
  return false;
}

// The parts of the pushed rectangles where the screen may differ from the
// copy. What lies within a pushed rectangle is the same in both once they
// are sent, and leaves the list.
std::vector<SDL_Rect> takeMayDiffer(const SDL_Surface* screen, int count, const SDL_Rect* rects) {
  std::vector<SDL_Rect> pushed;
  pushed.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) pushed.push_back(clipped(screen, rects[i]));
  std::vector<SDL_Rect> parts;
  for (const SDL_Rect& rect : pushed) {
    for (const SDL_Rect& differing : held.mayDiffer) {
      SDL_Rect part = overlap(rect, differing);
      if (part.w > 0) parts.push_back(part);
    }
  }
  auto sent = [&pushed](const SDL_Rect& differing) {
    return std::any_of(pushed.begin(), pushed.end(),
                       [&differing](const SDL_Rect& rect) { return inside(differing, rect); });
  };
  held.mayDiffer.erase(std::remove_if(held.mayDiffer.begin(), held.mayDiffer.end(), sent),
                       held.mayDiffer.end());
  return withinOthersLeftOut(screen, int(parts.size()), parts.data());
}

// The whole display surface shown; everything on it is sent.
void pushWhole(SDL_Surface* screen) {
  held.pushLeftOut = false;
  held.mayDiffer.assign(1, wholeOf(screen));
  if (screen != SDL_GetVideoSurface()) {
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    return;
  }
  if (!copyMatches(screen)) {
    showWhole(screen);
    keepAll(screen);
    held.repaintDue = false;
    return;
  }
  // Once the changed bands are kept, the copy is the whole surface.
  held.mayDiffer.clear();
  presentChanges(screen, {wholeOf(screen)});
}

void pushRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  held.mayDiffer.assign(1, wholeOf(screen));
  if ((held.repaintDue && screen == SDL_GetVideoSurface()) || anyWholeScreen(count, rects)) {
    pushWhole(screen);
    return;
  }
  if (screen != SDL_GetVideoSurface()) {
    SDL_UpdateRects(screen, count, rects);
    return;
  }
  if (!copyMatches(screen)) {
    showRects(screen, count, rects, false);
    return;
  }
  // Within the rectangles, what the screen already shows need not be sent.
  presentChanges(screen, withinOthersLeftOut(screen, count, rects));
}

}  // namespace

void presentWhole(SDL_Surface* screen) {
  forgetDrawnFrame();
  pushWhole(screen);
}

void presentRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  forgetDrawnFrame();
  pushRects(screen, count, rects);
}

void presentRectsDrawnIn(SDL_Surface* screen, int count, SDL_Rect* rects,
                         const std::vector<SDL_Rect>& drawn) {
  if (held.repaintDue || screen != SDL_GetVideoSurface() || !copyMatches(screen) ||
      anyWholeScreen(count, rects)) {
    pushRects(screen, count, rects);
    return;
  }
  for (const SDL_Rect& rect : drawn) {
    SDL_Rect inside = clipped(screen, rect);
    if (inside.w > 0) held.mayDiffer.push_back(inside);
  }
  std::vector<SDL_Rect> parts = takeMayDiffer(screen, count, rects);
  presentChanges(screen, parts);
  // A rectangle pushed only in part most often holds nothing unsent at all.
  held.mayDiffer.erase(
      std::remove_if(held.mayDiffer.begin(), held.mayDiffer.end(),
                     [screen](const SDL_Rect& rect) { return copyHolds(screen, rect); }),
      held.mayDiffer.end());
  mergeIfMany(held.mayDiffer, MAX_MAY_DIFFER);
}

// The left-out passes' rectangles were never sent: after them the whole
// surface goes.
void showFrame(SDL_Surface* screen, FrameSteps& steps, int count, SDL_Rect* rects, bool late) {
  std::vector<SDL_Rect> drawn = held.frame.draw(screen, steps);
  if (late) {
    held.pushLeftOut = true;
    return;
  }
  if (held.pushLeftOut) pushWhole(screen);
  else presentRectsDrawnIn(screen, count, rects, drawn);
}

void forgetDrawnFrame() { held.frame.forget(); }

void forgetPresented() { held.copy.valid = false; }

void repaintWhole() {
  forgetPresented();
  held.repaintDue = true;
}

// The platform may redraw the screen on a switch, so the copy is forgotten
// with it; and the layer may hold the pointer in the new mode, so it is held
// or let go again as before the switch.
void toggleFullScreen(SDL_Surface* screen) {
  SDL_WM_ToggleFullScreen(screen);
  keepPointerAcrossSwitch();
  forgetPresented();
  held.window.forget();
}

bool presentedAsDrawn(const SDL_Surface* screen, const SDL_Rect& area) {
  return copyMatches(screen) && copyHolds(screen, area);
}
