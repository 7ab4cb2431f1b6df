// The two ways a picture is read from disk. Neither prints; the caller
// reports a missing picture in its own words.
#pragma once
#include <SDL.h>

// A BMP as it is in the file, without a colour key; null when the file
// cannot be opened or read, or is not a BMP within the bound of
// picture_files.h. Every .bmp picture of the program is read through here.
SDL_Surface* readBmp(const char* path);

// A BMP whose pixels of the given colour are transparent; null when the
// file cannot be opened or read.
SDL_Surface* loadKeyedBmp(const char* path, Uint8 red, Uint8 green, Uint8 blue);

// A JPEG, opaque; null when the file cannot be opened or read, is a cut
// JPEG, or is larger than the bound of picture_files.h. A BMP under a .jpg
// name is read as readBmp reads it; any other content is refused.
SDL_Surface* loadJpeg(const char* path);

// Gives a loaded picture its colour key, mapped in the picture's own format.
// Does nothing on a null picture.
void setKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue);

// The picture in the display's own pixel format, showing exactly the same
// pixels: blitting it is then a plain copy, where a picture kept in its
// file's 24-bit format is converted pixel by pixel at every blit. A keyed
// picture keeps its transparent pixels exactly: they get a display colour
// that none of its visible pixels has, and that colour becomes the key
// (converting the key colour itself would also make the colours that
// merge with it at 16 bits transparent). The original is freed; null stays
// null, and a picture that cannot be converted is returned as it was.
SDL_Surface* inFormatOf(SDL_Surface* picture, const SDL_Surface* screen);
