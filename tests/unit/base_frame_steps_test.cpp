// A frame kept as its steps is drawn again only where two lists differ: the
// screen then holds, pixel for pixel, what drawing the new frame from a
// black screen gives, it was drawn only within the rectangles returned, and
// those stay near the steps that changed.
#include <gtest/gtest.h>

#include <vector>

#include "base/canvas.h"
#include "base/frame_steps.h"
#include "support.h"

namespace {

constexpr int SCREEN_W = 48;
constexpr int SCREEN_H = 32;
// A colour no picture holds (the sprite's key): where it is left, nothing drew.
constexpr Uint16 POISON = 0xF81F;

enum Picture { Pattern, Sprite, Strip, PICTURE_COUNT };

struct Step {
  Picture picture;
  SDL_Rect source;  // {0, 0, 0, 0}: the whole picture
  int x;
  int y;
};

SDL_Surface* surface565(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

Uint16& pixel(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 2 * x);
}

bool within(int x, int y, const SDL_Rect& r) {
  return x >= r.x && y >= r.y && x < r.x + int(r.w) && y < r.y + int(r.h);
}

class FrameRedraw : public testing::Test {
 protected:
  FrameRedraw() {
    // Every pixel of the pattern a colour of its own, so that a part taken
    // from the wrong place shows.
    pictures[Pattern] = surface565(10, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x)
        pixel(pictures[Pattern], x, y) = Uint16(0x0841 * (x + 1) + 0x2000 * y);
    }
    // A cross over a keyed square: what lies below shows through.
    pictures[Sprite] = surface565(6, 6);
    SDL_FillRect(pictures[Sprite], nullptr, POISON);
    SDL_Rect bar = {0, 2, 6, 2};
    SDL_FillRect(pictures[Sprite], &bar, 0xFFE0);
    bar = SDL_Rect{2, 0, 2, 6};
    SDL_FillRect(pictures[Sprite], &bar, 0x07FF);
    SDL_SetColorKey(pictures[Sprite], SDL_SRCCOLORKEY, POISON);
    // Cells of four pixels, as digits on a strip.
    pictures[Strip] = surface565(20, 4);
    for (int x = 0; x < 20; ++x) {
      for (int y = 0; y < 4; ++y) pixel(pictures[Strip], x, y) = Uint16(0x1800 * (x / 4 + 1) + y);
    }
  }
  ~FrameRedraw() override {
    for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  }

  SDL_Rect sourceOf(const Step& step) const {
    if (step.source.w != 0) return step.source;
    return SDL_Rect{0, 0, Uint16(pictures[step.picture]->w), Uint16(pictures[step.picture]->h)};
  }

  // The frame as it always was drawn: black, then every blit in order.
  SDL_Surface* fromScratch(const std::vector<Step>& steps) const {
    SDL_Surface* screen = surface565(SCREEN_W, SCREEN_H);
    SDL_FillRect(screen, nullptr, 0);
    for (const Step& step : steps) {
      SDL_Rect source = sourceOf(step);
      SDL_Rect place = {Sint16(step.x), Sint16(step.y), 0, 0};
      SDL_BlitSurface(pictures[step.picture], &source, screen, &place);
    }
    return screen;
  }

  FrameSteps recorded(const std::vector<Step>& steps) const {
    FrameSteps frame;
    Canvas canvas(frame);
    canvas.clear();
    for (const Step& step : steps)
      canvas.place(pictures[step.picture], sourceOf(step), step.x, step.y);
    return frame;
  }

  testsupport::Display display;
  SDL_Surface* pictures[PICTURE_COUNT] = {};
};

struct RedrawCase {
  const char* name;
  bool screenHoldsBefore;  // false: no frame of ours is on the screen
  std::vector<Step> before;
  std::vector<Step> now;
  // The redrawn rectangles lie within this: only near what changed.
  SDL_Rect limit;
};

const Step A = {Pattern, {0, 0, 0, 0}, 3, 3};
const Step B = {Sprite, {0, 0, 0, 0}, 20, 10};
const Step C = {Strip, {0, 0, 0, 0}, 5, 24};
const Step X = {Sprite, {0, 0, 0, 0}, 36, 2};
const Step UNDER = {Pattern, {0, 0, 0, 0}, 10, 10};
const Step OVER = {Sprite, {0, 0, 0, 0}, 16, 12};

std::vector<Step> dots(int shift) {
  std::vector<Step> list;
  for (int k = 0; k < 40; ++k) {
    list.push_back(Step{Pattern,
                        {Sint16(k % 10), Sint16(k % 8), 1, 1},
                        1 + (k % 10) * 4 + shift,
                        1 + (k / 10) * 10});
  }
  return list;
}

const RedrawCase CASES[] = {
    {"the same list", true, {A, B, C}, {A, B, C}, {0, 0, 0, 0}},
    {"a step moved", true, {A, B, C}, {A, {Sprite, {0, 0, 0, 0}, 26, 14}, C}, {20, 10, 12, 10}},
    {"a step put in the middle", true, {A, B, C}, {A, X, B, C}, {36, 2, 6, 6}},
    // Two at once are more than the look-ahead passes over: the rest is
    // drawn again, but drawn right.
    {"two steps put in the middle",
     true,
     {A, B, C},
     {A, X, {Strip, {0, 0, 0, 0}, 26, 4}, B, C},
     {0, 0, SCREEN_W, SCREEN_H}},
    {"a step taken out of the middle", true, {A, B, C}, {A, C}, {20, 10, 6, 6}},
    {"a step put at the end", true, {A, B}, {A, B, X}, {36, 2, 6, 6}},
    {"a step taken off the end", true, {A, B, C}, {A, B}, {5, 24, 20, 4}},
    {"the step below another moved",
     true,
     {UNDER, OVER},
     {{Pattern, {0, 0, 0, 0}, 12, 10}, OVER},
     {10, 10, 12, 8}},
    {"two overlapping steps swapped", true, {UNDER, OVER}, {OVER, UNDER}, {10, 10, 12, 8}},
    {"another picture at the same place",
     true,
     {A, {Sprite, {0, 0, 6, 4}, 30, 20}},
     {A, {Strip, {0, 0, 6, 4}, 30, 20}},
     {30, 20, 6, 4}},
    {"another part of the same picture",
     true,
     {A, {Strip, {0, 0, 4, 4}, 30, 20}},
     {A, {Strip, {8, 0, 4, 4}, 30, 20}},
     {30, 20, 4, 4}},
    // As SDL_BlitSurface cuts it: to the picture's 10 x 8 at (18, 8).
    {"a part reaching past its picture",
     true,
     {C},
     {C, {Pattern, {-3, -2, 20, 20}, 15, 6}},
     {18, 8, 10, 8}},
    {"steps over the screen's edges",
     true,
     {{Pattern, {0, 0, 0, 0}, -4, -3}, {Strip, {0, 0, 0, 0}, 40, 30}},
     {{Pattern, {0, 0, 0, 0}, -2, -1}, {Strip, {0, 0, 0, 0}, 38, 29}},
     {0, 0, SCREEN_W, SCREEN_H}},
    {"no frame on the screen", false, {}, {A, B, C}, {0, 0, SCREEN_W, SCREEN_H}},
    {"more changes than are drawn one by one", true, dots(0), dots(1), {1, 1, 38, 31}},
};

// The screen starts with the frame before, where the two frames agree
// poisoned: left alone there, it keeps the poison; drawn on without saying
// so, it loses it.
TEST_F(FrameRedraw, OnlyWhereTheListsDifferAndAsTheWholeFrameDraws) {
  for (const RedrawCase& c : CASES) {
    SCOPED_TRACE(c.name);
    SDL_Surface* before = fromScratch(c.before);
    SDL_Surface* now = fromScratch(c.now);
    SDL_Surface* screen = fromScratch(c.before);
    for (int y = 0; y < SCREEN_H; ++y) {
      for (int x = 0; x < SCREEN_W; ++x) {
        if (!c.screenHoldsBefore || pixel(before, x, y) == pixel(now, x, y))
          pixel(screen, x, y) = POISON;
      }
    }
    SDL_Surface* start = fromScratch({});
    SDL_BlitSurface(screen, nullptr, start, nullptr);
    FrameSteps beforeSteps = recorded(c.before);
    std::vector<SDL_Rect> drawn =
        redrawChanges(screen, c.screenHoldsBefore ? &beforeSteps : nullptr, recorded(c.now));

    if (c.limit.w == 0) {
      EXPECT_TRUE(drawn.empty());
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const SDL_Rect& r = drawn[i];
      EXPECT_TRUE(r.w > 0 && r.h > 0);
      EXPECT_TRUE(r.x >= c.limit.x && r.y >= c.limit.y && r.x + r.w <= c.limit.x + c.limit.w &&
                  r.y + r.h <= c.limit.y + c.limit.h)
          << "drawn " << r.x << "," << r.y << "," << r.w << "," << r.h;
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const SDL_Rect& o = drawn[j];
        EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
            << "rectangles " << i << " and " << j << " overlap";
      }
    }
    int wrong = 0;
    for (int y = 0; y < SCREEN_H; ++y) {
      for (int x = 0; x < SCREEN_W; ++x) {
        bool inDrawn = false;
        for (const SDL_Rect& r : drawn) inDrawn = inDrawn || within(x, y, r);
        Uint16 expected = inDrawn ? pixel(now, x, y) : pixel(start, x, y);
        bool changed = !c.screenHoldsBefore || pixel(before, x, y) != pixel(now, x, y);
        if (pixel(screen, x, y) != expected || (changed && !inDrawn)) {
          if (++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << (inDrawn ? " drawn" : " not drawn");
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    for (SDL_Surface* s : {before, now, screen, start}) SDL_FreeSurface(s);
  }
}

}  // namespace
