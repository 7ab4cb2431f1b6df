#include "frame_steps.h"

#include <algorithm>

namespace {

// More changed rectangles than this are drawn as the one around them all:
// every rectangle is one more walk through the list. A busy pass of five
// balls, fifteen falling capsules, ten shots and the score's digits has
// about forty.
constexpr int MAX_REDRAWN = 64;

// A rectangle in plain integers, free of SDL_Rect's 16-bit fields while it
// is worked out.
struct Area {
  int left, top, right, bottom;
  bool empty() const { return right <= left || bottom <= top; }
  bool meets(const Area& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  Area around(const Area& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  Area within(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  SDL_Rect rect() const {
    return {Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
  }
};

Area reach(const PictureStep& step) {
  return {step.x, step.y, step.x + step.source.w, step.y + step.source.h};
}

bool same(const PictureStep& a, const PictureStep& b) {
  return a.picture == b.picture && a.source.x == b.source.x && a.source.y == b.source.y &&
         a.source.w == b.source.w && a.source.h == b.source.h && a.x == b.x && a.y == b.y;
}

// The steps of the two lists that have no equal partner, the lists being
// walked side by side. A step that only one list has (a capsule starting
// to fall, a ball lost) is passed over without putting the rest out of step.
void addDifferingSteps(const std::vector<PictureStep>& before, const std::vector<PictureStep>& now,
                       std::vector<Area>& changed) {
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
void joinOverlapping(std::vector<Area>& areas) {
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size();) {
        if (areas[a].meets(areas[b])) {
          areas[a] = areas[a].around(areas[b]);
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
void redrawArea(SDL_Surface* screen, const Area& area, const std::vector<PictureStep>& steps) {
  SDL_Rect clip = area.rect();
  SDL_SetClipRect(screen, &clip);
  SDL_FillRect(screen, &clip, SDL_MapRGB(screen->format, 0, 0, 0));
  for (const PictureStep& step : steps) {
    if (!reach(step).meets(area)) continue;
    SDL_Rect source = step.source;
    SDL_Rect target = {Sint16(step.x), Sint16(step.y), 0, 0};
    SDL_UpperBlit(step.picture, &source, screen, &target);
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
  const Area whole = {0, 0, screen->w, screen->h};
  std::vector<Area> changed;
  if (before == nullptr) changed.push_back(whole);
  else addDifferingSteps(before->list(), now.list(), changed);
  for (Area& area : changed) area = area.within(whole);
  changed.erase(
      std::remove_if(changed.begin(), changed.end(), [](const Area& a) { return a.empty(); }),
      changed.end());
  joinOverlapping(changed);
  if (int(changed.size()) > MAX_REDRAWN) {
    Area all = changed.front();
    for (const Area& area : changed) all = all.around(area);
    changed.assign(1, all);
  }
  std::vector<SDL_Rect> drawn;
  for (const Area& area : changed) {
    redrawArea(screen, area, now.list());
    drawn.push_back(area.rect());
  }
  return drawn;
}
