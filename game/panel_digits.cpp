/*
 * Cuts each digit from the strip by its value and lays a score out from its units leftwards.
 */
#include "panel_digits.h"

#include "../base/constants.h"

void blitDigit(SDL_Surface* digits, Canvas canvas, int digit, int x, int y) {
  canvas.place(digits, SDL_Rect{Sint16(DIGIT_WIDTH * digit), 0, DIGIT_WIDTH, DIGIT_HEIGHT}, x, y);
}

void drawScoreDigits(SDL_Surface* digits, Canvas canvas, int score) {
  int remaining = score;
  int position = 0;
  for (; remaining != 0; ++position, remaining /= 10) {
    blitDigit(digits, canvas, remaining % 10, SCORE_UNITS_X - DIGIT_WIDTH * position, SCORE_Y);
  }
  // The position carries on: 1200 leaves it at 4, so three zeros follow; 0 is all padding.
  for (; position < SCORE_MIN_DIGITS; ++position) {
    blitDigit(digits, canvas, 0, SCORE_UNITS_X - DIGIT_WIDTH * position, SCORE_Y);
  }
}
