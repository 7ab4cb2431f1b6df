// Pictures put in the display's pixel format draw exactly the pixels the
// pictures read from their files draw, transparent pixels included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/loaders.h"
#include "support.h"

namespace {

using testsupport::allPictureNames;

bool isJpeg(const std::string& name) { return name.substr(name.size() - 4) == ".jpg"; }

// White is the key of the game's BMPs but the digit strip; black that of
// the strip and of every menu picture.
Uint8 keyOf(const std::string& name) {
  static const char* const whiteKeyed[] = {
      "Raquette.bmp",      "Balle.bmp",         "RaquetteTir.bmp",
      "Tir.bmp",           "BordureGauche.bmp", "BordureDroite.bmp",
      "BordureMilieu.bmp", "BordureHaut.bmp",   "BordureBas.bmp"};
  for (const char* white : whiteKeyed) {
    if (name == white) return 255;
  }
  return 0;
}

SDL_Surface* load(const std::string& name) {
  std::string path = std::string(ZELMORIX_SOURCE_DIR) + "/images/" + name;
  Uint8 key = keyOf(name);
  return isJpeg(name) ? loadJpeg(path.c_str()) : loadKeyedBmp(path.c_str(), key, key, key);
}

// A display-sized surface with a pattern under the picture, so that a
// transparent pixel shows.
SDL_Surface* patterned(const SDL_Surface* screen) {
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0);
  for (int y = 0; y < 600; ++y) {
    Uint16* row =
        reinterpret_cast<Uint16*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < 800; ++x) row[x] = Uint16(x * 97 + y * 31);
  }
  return surface;
}

// Draws the picture whole and a cell of it as the game and the menus do.
void drawOnto(SDL_Surface* picture, SDL_Surface* target) {
  SDL_Rect whole = {13, 17, 0, 0};
  SDL_BlitSurface(picture, nullptr, target, &whole);
  SDL_Rect cell = {Sint16(picture->w / 3), 0, Uint16(picture->w / 2 + 1), Uint16(picture->h)};
  SDL_Rect place = {400, 300, 0, 0};
  SDL_BlitSurface(picture, &cell, target, &place);
}

bool sameDrawing(SDL_Surface* original, SDL_Surface* converted, const SDL_Surface* screen) {
  SDL_Surface* expected = patterned(screen);
  SDL_Surface* actual = patterned(screen);
  drawOnto(original, expected);
  drawOnto(converted, actual);
  bool same = std::memcmp(expected->pixels, actual->pixels, expected->pitch * expected->h) == 0;
  SDL_FreeSurface(expected);
  SDL_FreeSurface(actual);
  return same;
}

class InDisplayFormat : public testing::TestWithParam<std::string> {
 protected:
  testsupport::Display display;
};

TEST_P(InDisplayFormat, DrawsTheSamePixels) {
  SDL_Surface* original = load(GetParam());
  SDL_Surface* converted = inFormatOf(load(GetParam()), display.screen());
  ASSERT_NE(original, nullptr);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->format->BitsPerPixel, display.screen()->format->BitsPerPixel);
  EXPECT_TRUE(sameDrawing(original, converted, display.screen()));
  SDL_FreeSurface(original);
  SDL_FreeSurface(converted);
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  name.erase(name.find('.'), 1);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, InDisplayFormat, testing::ValuesIn(allPictureNames()), testName);

// Colours one step from white merge with it at 16 bits; they must stay
// visible, and only the key itself transparent.
TEST(InDisplayFormatKey, ColoursNearTheKeyStayVisible) {
  testsupport::Display display;
  auto make = [] {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 1, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    Uint8* pixels = static_cast<Uint8*>(picture->pixels);
    const Uint8 colours[4][3] = {
        {255, 255, 255}, {254, 255, 255}, {255, 253, 255}, {250, 250, 250}};
    for (int x = 0; x < 4; ++x) std::memcpy(pixels + 3 * x, colours[x], 3);
    setKey(picture, 255, 255, 255);
    return picture;
  };
  SDL_Surface* original = make();
  SDL_Surface* converted = inFormatOf(make(), display.screen());
  EXPECT_TRUE(sameDrawing(original, converted, display.screen()));
  // And the conversion that keeps the key colour itself does not.
  SDL_Surface* naive = SDL_ConvertSurface(original, display.screen()->format, SDL_SWSURFACE);
  EXPECT_FALSE(sameDrawing(original, naive, display.screen()));
  SDL_FreeSurface(original);
  SDL_FreeSurface(converted);
  SDL_FreeSurface(naive);
}

}  // namespace
