// Rectangle checks shared by the object and drawing tests.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

namespace testsupport {

inline bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline void expectRect(const SDL_Rect& rect, int x, int y, int w, int h) {
  EXPECT_EQ(rect.x, x);
  EXPECT_EQ(rect.y, y);
  EXPECT_EQ(rect.w, w);
  EXPECT_EQ(rect.h, h);
}

}  // namespace testsupport
