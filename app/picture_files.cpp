/*
 * Judges a picture file from a few of its bytes, without decoding it. The opening bytes choose the
 * check: a JPEG must end with its marker, while a BMP has its sizes and depth read from the header
 * and weighed against the limits and the file's length. Other contents pass, but a file that
 * cannot be opened does not.
 */
#include "picture_files.h"

#include <cstdlib>

namespace {

Uint32 littleEndian(const Uint8* bytes, int count) {
  Uint32 value = 0;
  // Runs from the last byte down, so the first ends up lowest: bytes 0x36, 0, 0, 0 give 54.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

struct BmpSize {
  long long width;
  long long height;
  Uint32 bitsPerPixel;
  Uint32 compression;
  Uint32 dataOffset;
};

// Reads the file header and the start of the information header; false
// when they are not those of a BMP.
bool readBmpSize(SDL_RWops* stream, BmpSize& size) {
  Uint8 header[34] = {};
  int got = SDL_RWread(stream, header, 1, sizeof header);
  // The 14-byte file header and the 12-byte old header make 26, the least that can be read here.
  if (got < 26 || header[0] != 'B' || header[1] != 'M') return false;
  size.dataOffset = littleEndian(header + 10, 4);
  Uint32 infoSize = littleEndian(header + 14, 4);
  if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes, no compression
    size.width = littleEndian(header + 18, 2);
    size.height = littleEndian(header + 20, 2);
    size.bitsPerPixel = littleEndian(header + 24, 2);
    size.compression = 0;
    return true;
  }
  if (infoSize < 40 || got < 34) return false;
  size.width = Sint32(littleEndian(header + 18, 4));
  size.height = std::llabs(Sint32(littleEndian(header + 22, 4)));  // negative: top-down rows
  size.bitsPerPixel = littleEndian(header + 28, 2);
  size.compression = littleEndian(header + 30, 4);
  return true;
}

bool isPlausible(const BmpSize& size, long long fileSize) {
  if (size.width < 1 || size.height < 1) return false;
  if (size.width > MAX_PICTURE_SIDE || size.height > MAX_PICTURE_SIDE) return false;
  if (size.width * size.height > MAX_PICTURE_PIXELS) return false;
  if (size.bitsPerPixel < 1 || size.bitsPerPixel > 32) return false;
  // Run-length pixels may be far smaller than the picture; plain ones may not.
  bool uncompressed = size.compression == 0 || size.compression == 3;
  if (!uncompressed) return true;
  // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4
  // gives 32 bytes.
  long long rowBytes = (size.width * size.bitsPerPixel + 31) / 32 * 4;
  // The offset is tested first, so the subtraction cannot go below zero.
  return size.dataOffset <= fileSize && rowBytes * size.height <= fileSize - size.dataOffset;
}

}  // namespace

bool bmpHeaderIsSane(SDL_RWops* stream) {
  long long fileSize = SDL_RWseek(stream, 0, RW_SEEK_END);
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  BmpSize size = {};
  bool sane = fileSize > 0 && readBmpSize(stream, size) && isPlausible(size, fileSize);
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return sane;
}

bool imageFileIsSane(const char* path) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  if (stream == nullptr) return false;
  Uint8 start[3] = {};
  Uint8 end[2] = {};
  bool sane = true;
  if (SDL_RWread(stream, start, 1, 3) == 3 && start[0] == 0xFF && start[1] == 0xD8) {
    // The marker must start at byte 3 or later, past the bytes already read, so the shortest JPEG
    // accepted has 5 bytes.
    sane = SDL_RWseek(stream, -2, RW_SEEK_END) >= 3 && SDL_RWread(stream, end, 1, 2) == 2 &&
           end[0] == 0xFF && end[1] == 0xD9;
  } else if (start[0] == 'B' && start[1] == 'M') {
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    sane = bmpHeaderIsSane(stream);
  }
  SDL_RWclose(stream);
  return sane;
}
