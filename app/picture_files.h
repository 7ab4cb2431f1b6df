// Checks made on a picture file before SDL is let to read it. A damaged or
// hostile file must cost no more than a missing one: SDL's BMP reader
// allocates the whole surface from the header's claimed size before it
// reads a pixel, so a 60-byte file claiming 65535 x 65535 pixels would make
// it take and touch gigabytes.
#pragma once
#include <SDL.h>

// True when the stream, positioned at its start, holds a BMP header whose
// size is plausible: at most MAX_PICTURE_SIDE on each side and
// MAX_PICTURE_PIXELS in all, and for uncompressed pixels, no more rows than
// the file holds. The stream is left at its start.
bool bmpHeaderIsSane(SDL_RWops* stream);

// True when the file starts with a JPEG start-of-image marker and ends with
// an end-of-image marker. SDL_image makes up the missing end of a cut JPEG
// and shows it grey, so a cut file is refused here instead.
bool isWholeJpeg(const char* path);

constexpr long MAX_PICTURE_SIDE = 16384;
constexpr long long MAX_PICTURE_PIXELS = 4096LL * 4096LL;
