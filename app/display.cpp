/*
 * Sends to the screen only what changed since the last push, by comparing the display surface with
 * a copy of the pixels already sent. A whole push compares the visible rows, sends the changed
 * bands and then stores them; a rectangle push sends what it is given and stores the same parts.
 * The copy is filled by a whole push of the video surface, and counts only while surface, pitch
 * and height still match.
 */
#include "display.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// More bands than this are sent as the one rectangle around them all.
constexpr int MAX_BANDS = 32;

// What the screen shows, row by row as the display surface holds it.
struct Shown {
  const SDL_Surface* surface = nullptr;
  int pitch = 0;
  int height = 0;
  std::vector<Uint8> pixels;
  // False until keepAll fills the copy, and again after forgetPresented; the pixels are read only
  // while it is true.
  bool valid = false;
};

Shown shown;

bool copyMatches(const SDL_Surface* screen) {
  return shown.valid && shown.surface == screen && shown.pitch == screen->pitch &&
         shown.height == screen->h;
}

const Uint8* rowOf(const SDL_Surface* screen, int y) {
  return static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
}

void keepAll(const SDL_Surface* screen) {
  shown.surface = screen;
  shown.pitch = screen->pitch;
  shown.height = screen->h;
  shown.pixels.assign(rowOf(screen, 0), rowOf(screen, 0) + screen->pitch * screen->h);
  shown.valid = true;
}

// The rectangle must lie within the screen, or the copy would run outside the vector: presentRects
// clips first, and bands come from rows and columns of the screen.
void keepRect(const SDL_Surface* screen, const SDL_Rect& rect) {
  int bytes = screen->format->BytesPerPixel;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    std::memcpy(&shown.pixels[y * shown.pitch + rect.x * bytes], rowOf(screen, y) + rect.x * bytes,
                rect.w * bytes);
  }
}

// The rectangle clipped to the screen, as SDL clips it.
SDL_Rect clipped(const SDL_Surface* screen, const SDL_Rect& rect) {
  int left = std::max(0, int(rect.x));
  int top = std::max(0, int(rect.y));
  int right = std::min(screen->w, rect.x + int(rect.w));
  int bottom = std::min(screen->h, rect.y + int(rect.h));
  if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
}

// The columns from the first to the last pixel of row y that differ from
// the copy; false when none does.
bool changedSpan(const SDL_Surface* screen, int y, int& first, int& last) {
  int bytes = screen->format->BytesPerPixel;
  int rowBytes = screen->w * bytes;
  const Uint8* now = rowOf(screen, y);
  const Uint8* before = &shown.pixels[y * shown.pitch];
  // Compares the visible pixels, not the padding up to the pitch. The difference found here is
  // also what stops the two loops below, which test no bounds.
  if (std::memcmp(now, before, rowBytes) == 0) return false;
  int from = 0;
  while (std::memcmp(now + from, before + from, bytes) == 0) from += bytes;
  int to = rowBytes - bytes;
  while (std::memcmp(now + to, before + to, bytes) == 0) to -= bytes;
  first = from / bytes;
  last = to / bytes;
  return true;
}

// The bands of consecutive changed rows, each as wide as its changes.
std::vector<SDL_Rect> changedBands(const SDL_Surface* screen) {
  std::vector<SDL_Rect> bands;
  int top = -1, left = 0, right = 0;
  // Goes one step past the last row, where changed is false, to close a band that touches the
  // bottom edge. If rows 10 to 12 changed, the band is added at y = 13 with height 3.
  for (int y = 0; y <= screen->h; ++y) {
    int first = 0, last = 0;
    bool changed = y < screen->h && changedSpan(screen, y, first, last);
    if (changed && top < 0) {
      top = y;
      left = first;
      right = last;
    } else if (changed) {
      left = std::min(left, first);
      right = std::max(right, last);
    } else if (top >= 0) {
      bands.push_back(SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left + 1), Uint16(y - top)});
      top = -1;
    }
  }
  if (int(bands.size()) > MAX_BANDS) {
    SDL_Rect all = bands.front();
    for (const SDL_Rect& band : bands) {
      int leftmost = std::min(all.x, band.x);
      int rightmost = std::max(all.x + all.w, band.x + band.w);
      all.x = Sint16(leftmost);
      all.w = Uint16(rightmost - leftmost);
    }
    // Bands were added from top to bottom, so the first holds the top edge and the last the bottom
    // one.
    all.h = Uint16(bands.back().y + bands.back().h - all.y);
    bands.assign(1, all);
  }
  return bands;
}

bool wholeScreen(const SDL_Rect& rect) {
  return rect.x == 0 && rect.y == 0 && rect.w == 0 && rect.h == 0;
}

}  // namespace

void presentWhole(SDL_Surface* screen) {
  if (screen != SDL_GetVideoSurface() || !copyMatches(screen)) {
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    if (screen == SDL_GetVideoSurface()) keepAll(screen);
    return;
  }
  std::vector<SDL_Rect> bands = changedBands(screen);
  if (bands.empty()) return;
  SDL_UpdateRects(screen, int(bands.size()), bands.data());
  for (const SDL_Rect& band : bands) keepRect(screen, band);
}

void presentRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  // The list is searched before anything is sent, since one entry of four zeros turns the call
  // into a whole push.
  for (int i = 0; i < count; ++i) {
    if (wholeScreen(rects[i])) {
      presentWhole(screen);
      return;
    }
  }
  SDL_UpdateRects(screen, count, rects);
  // A few rectangles cannot make an unusable copy complete, so it waits for the next whole push.
  if (!copyMatches(screen)) return;
  for (int i = 0; i < count; ++i) keepRect(screen, clipped(screen, rects[i]));
}

void forgetPresented() { shown.valid = false; }
