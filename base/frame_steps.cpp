#include "frame_steps.h"

#include <algorithm>

#include "blit.h"
#include "rects.h"

namespace {

// More changed rectangles than this are drawn as the one around them all:
// every rectangle is one more walk through the list. A busy pass of five
// balls, fifteen falling capsules, ten shots and the score's digits has
// about forty.
constexpr int MAX_REDRAWN = 64;

SDL_Rect reach(const PictureStep& step) {
  return {Sint16(step.x), Sint16(step.y), step.source.w, step.source.h};
}

bool same(const PictureStep& a, const PictureStep& b) {
  return a.picture == b.picture && a.source.x == b.source.x && a.source.y == b.source.y &&
         a.source.w == b.source.w && a.source.h == b.source.h && a.x == b.x && a.y == b.y;
}

// The steps of the two lists that have no equal partner, the lists being
// walked side by side. A step that only one list has (a capsule starting
// to fall, a ball lost) is passed over without putting the rest out of step.
void addDifferingSteps(const std::vector<PictureStep>& before, const std::vector<PictureStep>& now,
                       std::vector<SDL_Rect>& changed) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() && j < now.size()) {
    if (same(before[i], now[j])) {
      ++i;
      ++j;
    } else if (i + 1 < before.size() && same(before[i + 1], now[j])) {
      changed.push_back(reach(before[i++]));
    } else if (j + 1 < now.size() && same(before[i], now[j + 1])) {
      changed.push_back(reach(now[j++]));
    } else {
      changed.push_back(reach(before[i++]));
      changed.push_back(reach(now[j++]));
    }
  }
  for (; i < before.size(); ++i) changed.push_back(reach(before[i]));
  for (; j < now.size(); ++j) changed.push_back(reach(now[j]));
}

// Rectangles that overlap become the one around them, sweep after sweep
// until none overlaps: a pixel is then drawn once.
void joinOverlapping(std::vector<SDL_Rect>& areas) {
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size();) {
        if (meets(areas[a], areas[b])) {
          areas[a] = around(areas[a], areas[b]);
          areas.erase(areas.begin() + std::ptrdiff_t(b));
          joined = true;
        } else {
          ++b;
        }
      }
    }
  }
}

// The area drawn again as the whole frame would draw it: black, then every
// step that reaches into it, cut to it.
void redrawArea(SDL_Surface* screen, const SDL_Rect& area, const std::vector<PictureStep>& steps) {
  SDL_Rect clip = area;
  SDL_SetClipRect(screen, &clip);
  SDL_FillRect(screen, &clip, SDL_MapRGB(screen->format, 0, 0, 0));
  for (const PictureStep& step : steps) {
    if (!meets(reach(step), area)) continue;
    blitClipped(step.picture, step.source, screen, step.x, step.y);
  }
  SDL_SetClipRect(screen, nullptr);
}

}  // namespace

void FrameSteps::add(SDL_Surface* picture, const SDL_Rect& source, int x, int y) {
  int left = source.x;
  int top = source.y;
  int width = source.w;
  int height = source.h;
  if (left < 0) {
    width += left;
    x -= left;
    left = 0;
  }
  if (top < 0) {
    height += top;
    y -= top;
    top = 0;
  }
  width = std::min(width, picture->w - left);
  height = std::min(height, picture->h - top);
  if (width <= 0 || height <= 0) return;
  steps.push_back(PictureStep{
      picture, SDL_Rect{Sint16(left), Sint16(top), Uint16(width), Uint16(height)}, x, y});
}

std::vector<SDL_Rect> redrawChanges(SDL_Surface* screen, const FrameSteps* before,
                                    const FrameSteps& now) {
  const SDL_Rect whole = {0, 0, Uint16(screen->w), Uint16(screen->h)};
  std::vector<SDL_Rect> changed;
  if (before == nullptr) changed.push_back(whole);
  else addDifferingSteps(before->list(), now.list(), changed);
  for (SDL_Rect& area : changed) area = overlap(area, whole);
  changed.erase(std::remove_if(changed.begin(), changed.end(), isEmpty), changed.end());
  joinOverlapping(changed);
  if (int(changed.size()) > MAX_REDRAWN) {
    SDL_Rect all = changed.front();
    for (const SDL_Rect& area : changed) all = around(all, area);
    changed.assign(1, all);
  }
  for (const SDL_Rect& area : changed) redrawArea(screen, area, now.list());
  return changed;
}
