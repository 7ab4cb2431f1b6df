// Rectangles of the screen, worked out in plain integers so that SDL_Rect's
// 16-bit fields never overflow on the way.
#pragma once
#include <SDL.h>

#include <algorithm>

inline bool isEmpty(const SDL_Rect& rect) { return rect.w == 0 || rect.h == 0; }

// Where the two overlap; (0, 0, 0, 0) when they do not.
inline SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
  int left = std::max(int(a.x), int(b.x));
  int top = std::max(int(a.y), int(b.y));
  int right = std::min(a.x + int(a.w), b.x + int(b.w));
  int bottom = std::min(a.y + int(a.h), b.y + int(b.h));
  if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
}

inline bool meets(const SDL_Rect& a, const SDL_Rect& b) { return !isEmpty(overlap(a, b)); }

inline bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The one rectangle around both.
inline SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
  int left = std::min(int(a.x), int(b.x));
  int top = std::min(int(a.y), int(b.y));
  int right = std::max(a.x + int(a.w), b.x + int(b.w));
  int bottom = std::max(a.y + int(a.h), b.y + int(b.h));
  return SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
}
