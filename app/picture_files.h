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

// False for a file that SDL_image must not be given: a JPEG without its
// end-of-image marker (SDL_image makes up the missing end of a cut JPEG and
// shows it grey, so a cut file is refused here instead), or a BMP, which
// SDL_image also reads, whose header fails the check above. Anything else
// is left to SDL_image to recognise or refuse.
bool imageFileIsSane(const char* path);

constexpr long MAX_PICTURE_SIDE = 16384;
constexpr long long MAX_PICTURE_PIXELS = 4096LL * 4096LL;
