#include "panel_digits.h"

namespace {

const int DIGIT_WIDTH = 16;
const int DIGIT_HEIGHT = 23;
const int SCORE_UNITS_X = 750;
const int SCORE_Y = 75;
const int SCORE_MIN_DIGITS = 7;

}  // namespace

void blitDigit(SDL_Surface* digits, SDL_Surface* screen, int digit, int x, int y) {
  SDL_Rect source = {Sint16(DIGIT_WIDTH * digit), 0, DIGIT_WIDTH, DIGIT_HEIGHT};
  SDL_Rect place = {Sint16(x), Sint16(y), 0, 0};
  SDL_BlitSurface(digits, &source, screen, &place);
}

void drawScoreDigits(SDL_Surface* digits, SDL_Surface* screen, int score) {
  int remaining = score;
  int position = 0;
  for (; remaining != 0; ++position, remaining /= 10) {
    blitDigit(digits, screen, remaining % 10, SCORE_UNITS_X - DIGIT_WIDTH * position, SCORE_Y);
  }
  for (; position < SCORE_MIN_DIGITS; ++position) {
    blitDigit(digits, screen, 0, SCORE_UNITS_X - DIGIT_WIDTH * position, SCORE_Y);
  }
}
