// The blit clipped by hand draws what SDL 1.2's own blit draws, pixel for
// pixel, wherever the part and the place lie against the picture and the
// target's clipping rectangle: a cut at the left or the top moves the
// picture's start with it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "base/blit.h"

namespace {

// Draws a numbered picture twice in each table case, through SDL_UpperBlit and through
// blitClipped, onto two 16-bit targets with the same size and clip, then compares the targets. The
// fixture builds all three surfaces before a case and frees them after it, so no drawing carries
// over. A separate test passes a null picture.
constexpr int PICTURE_W = 10;
constexpr int PICTURE_H = 8;
constexpr int TARGET_W = 24;
constexpr int TARGET_H = 18;

SDL_Surface* surface565(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

// The pitch counts bytes and may exceed 2 * w, so the address is worked out in bytes before the
// cast. Nothing is checked: x and y must lie inside a 16-bit surface.
Uint16& pixel(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 2 * x);
}

struct BlitCase {
  const char* name;
  SDL_Rect source;
  int x;
  int y;
  SDL_Rect clip;
};

const SDL_Rect WHOLE = {0, 0, TARGET_W, TARGET_H};

// Fourth case: the clip starts 3 right of and 3 below the place, so drawing starts at (4, 4) in
// the picture and 5 x 3 pixels remain.
const BlitCase CASES[] = {
    {"inside everything", {2, 1, 5, 4}, 6, 5, WHOLE},
    {"past the target's left and top", {0, 0, 10, 8}, -3, -2, WHOLE},
    {"past the target's right and bottom", {0, 0, 10, 8}, 20, 15, WHOLE},
    {"past the clip's left and top", {1, 1, 8, 6}, 3, 2, {6, 5, 12, 10}},
    {"past the clip's right and bottom", {0, 0, 10, 8}, 10, 8, {4, 3, 9, 7}},
    {"a part before the picture's start", {-3, -2, 8, 6}, 5, 5, WHOLE},
    {"a part past the picture's end", {6, 5, 9, 9}, 2, 2, {1, 1, 20, 15}},
    {"outside the clip", {0, 0, 10, 8}, 0, 0, {12, 10, 5, 5}},
    {"an empty part", {3, 3, 0, 4}, 4, 4, WHOLE},
};

class HandClippedBlit : public testing::TestWithParam<BlitCase> {
 protected:
  void SetUp() override {
    picture = surface565(PICTURE_W, PICTURE_H);
    for (int y = 0; y < PICTURE_H; ++y) {
      // Values run from 1 to 80, all different and none the 0 of an untouched target, so a shifted
      // source shows.
      for (int x = 0; x < PICTURE_W; ++x) pixel(picture, x, y) = Uint16(1 + y * PICTURE_W + x);
    }
    bySdl = surface565(TARGET_W, TARGET_H);
    byHand = surface565(TARGET_W, TARGET_H);
  }
  void TearDown() override {
    SDL_FreeSurface(picture);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(byHand);
  }
  SDL_Surface* picture = nullptr;
  SDL_Surface* bySdl = nullptr;
  SDL_Surface* byHand = nullptr;
};

TEST_P(HandClippedBlit, DrawsWhatSdlDraws) {
  const BlitCase& blit = GetParam();
  SDL_Rect clip = blit.clip;
  SDL_SetClipRect(bySdl, &clip);
  SDL_SetClipRect(byHand, &clip);
  SDL_Rect source = blit.source;
  // SDL writes the clipped rectangle back into place, so the second blit takes its position from
  // the case itself.
  SDL_Rect place = {Sint16(blit.x), Sint16(blit.y), 0, 0};
  SDL_UpperBlit(picture, &source, bySdl, &place);
  EXPECT_EQ(blitClipped(picture, blit.source, byHand, blit.x, blit.y), 0);
  for (int y = 0; y < TARGET_H; ++y) {
    for (int x = 0; x < TARGET_W; ++x) {
      ASSERT_EQ(pixel(byHand, x, y), pixel(bySdl, x, y)) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandClippedBlit, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<BlitCase>& tested) {
                           std::string name = tested.param.name;
                           for (char& c : name) {
                             // Test names allow only letters, digits and underscores.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(HandClippedBlitMissing, AMissingPictureDrawsNothing) {
  SDL_Surface* target = surface565(4, 4);
  EXPECT_EQ(blitClipped(nullptr, SDL_Rect{0, 0, 4, 4}, target, 0, 0), 0);
  EXPECT_EQ(pixel(target, 0, 0), 0);
  SDL_FreeSurface(target);
}

}  // namespace
