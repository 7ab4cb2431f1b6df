// A blit whose rectangles are clipped here, as SDL 1.2 clips them, before
// the library sees them: the browser's SDL clips with the width and height
// of the destination rectangle, which SDL 1.2 leaves at 0 and ignores, and
// does not move the source with a cut at the left or the top.
#pragma once
#include <SDL.h>

// That part of the picture with its top-left corner at (x, y) on the
// target, within the picture and the target's clipping rectangle; nothing
// is drawn when no pixel is left. SDL_UpperBlit's result (0 when nothing
// was left to draw).
int blitClipped(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, int x, int y);
