// Checks made on a picture file before SDL is let to read it. A damaged or
// hostile file must cost no more than a missing one.
//
// One rule holds for every picture, whatever its name: it is read only as a
// BMP or a JPEG, told apart by its first bytes, and its width and height
// are read from its header before anything is decoded. Everything else is
// refused, among it the formats that SDL_image would recognise by content
// (a PNG under a .jpg name would otherwise be decoded at whatever size its
// header claims). The readers allocate the whole picture from the header's
// size before they read a pixel: a 60-byte BMP or a 600-byte JPEG claiming
// 16000 x 16000 pixels would make them take and touch gigabytes.
#pragma once
#include <SDL.h>

#include <cstdio>

#include "constants.h"

// The bound on every picture: no picture the game shows needs more pixels
// than the screen, nor a side longer than the screen's width (the side
// panel's background is 200 x 607, its last 7 rows never shown).
constexpr long MAX_PICTURE_SIDE = SCREEN_WIDTH;
constexpr long long MAX_PICTURE_PIXELS = (long long)SCREEN_WIDTH * SCREEN_HEIGHT;

// The bound on a picture file: eight bytes for each pixel of the bound on
// a picture, and room for headers and metadata. A BMP of the bound takes
// at most four bytes a pixel, and no JPEG of it comes near; a reader that
// looks for a JPEG's next marker goes through whatever follows, and in 2 GB
// of zeros took seconds.
constexpr long long MAX_PICTURE_FILE_BYTES = 8 * MAX_PICTURE_PIXELS + 65536;

// The bound on a JPEG's scans. A progressive JPEG has a few scans (ten from
// libjpeg, a few dozen from the encoders that try every split), and each of
// them makes the reader go over the whole picture: one of ten thousand
// empty scans, smaller than the menu's background, took most of a second.
constexpr int MAX_JPEG_SCANS = 100;

// True when a picture of that size is within the bound.
inline bool sizeIsWithinBound(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
         width * height <= MAX_PICTURE_PIXELS;
}

// The picture file opened for reading, or null when it cannot be opened, is
// not a regular file (a FIFO, a device, a directory) or is larger than the
// bound on a picture file. The file is opened
// without waiting, since opening a FIFO waits for a writer, and its type is
// checked on the open file, so that nothing can be put in its place between
// the check and the reading.
FILE* openPictureFile(const char* path);

enum class PictureFormat { Other, Bmp, Jpeg };

// What the file's first bytes show it to be; the file is left at its start.
PictureFormat formatOf(FILE* file);

// True when the stream, positioned at its start, holds a BMP header whose
// size is within the bound and, for uncompressed pixels, no more rows than
// the file holds. The stream is left at its start.
bool bmpHeaderIsSane(SDL_RWops* stream);

// True when the file holds a whole JPEG within the bounds: libjpeg reads
// its frame header, then every scan up to the end-of-image marker without
// decoding a pixel, and stops at the scan past the bound on scans. A JPEG cut short is refused
// (SDL_image would make up its missing end and show it grey); bytes after the marker are left
// alone, as the readers leave them. The file is left at its start.
bool jpegIsSound(FILE* file);
