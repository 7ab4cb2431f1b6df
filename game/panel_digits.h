// The side panel's numbers, cut from the digit strip (its sizes and places
// in base/constants.h).
#pragma once
#include <SDL.h>

#include "../base/canvas.h"

// One digit with its top-left corner at (x, y); a missing strip draws nothing.
void blitDigit(SDL_Surface* digits, Canvas canvas, int digit, int x, int y);

// The score, its units at the right of the panel's well: seven digits at
// least, zeros in front, and as many more as a larger score has.
void drawScoreDigits(SDL_Surface* digits, Canvas canvas, int score);
