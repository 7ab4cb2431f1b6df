#include "picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdlib>

// libjpeg's headers need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

namespace {

Uint32 littleEndian(const Uint8* bytes, int count) {
  Uint32 value = 0;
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
  if (!sizeIsWithinBound(size.width, size.height)) return false;
  if (size.bitsPerPixel < 1 || size.bitsPerPixel > 32) return false;
  // Run-length pixels may be far smaller than the picture; plain ones may not.
  bool uncompressed = size.compression == 0 || size.compression == 3;
  if (!uncompressed) return true;
  long long rowBytes = (size.width * size.bitsPerPixel + 31) / 32 * 4;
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

FILE* openPictureFile(const char* path) {
  // O_NONBLOCK changes nothing in the reading of a regular file.
  int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status = {};
  FILE* file = nullptr;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_size <= MAX_PICTURE_FILE_BYTES) {
    file = fdopen(descriptor, "rb");
  }
  if (file == nullptr) close(descriptor);
  return file;
}

PictureFormat formatOf(FILE* file) {
  unsigned char start[2] = {};
  bool read = std::fread(start, 1, 2, file) == 2;
  std::fseek(file, 0, SEEK_SET);
  if (read && start[0] == 0xFF && start[1] == 0xD8) return PictureFormat::Jpeg;
  if (read && start[0] == 'B' && start[1] == 'M') return PictureFormat::Bmp;
  return PictureFormat::Other;
}

namespace {

// libjpeg ends the program on an error unless told otherwise: here an error
// jumps back to the check, which refuses the file.
struct JpegCheck {
  jpeg_error_mgr errors;  // first, so that libjpeg's pointer to it leads to the rest
  std::jmp_buf escape;
  bool endMissing;
  jpeg_progress_mgr progress;
};

JpegCheck& checkOf(j_common_ptr info) { return *reinterpret_cast<JpegCheck*>(info->err); }

[[noreturn]] void leaveCheck(j_common_ptr info) { std::longjmp(checkOf(info).escape, 1); }

// Warnings come with level -1; libjpeg gives this one when the file ends
// before the end-of-image marker, and goes on as if it had been there.
void noteWarning(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) checkOf(info).endMissing = true;
}

// libjpeg calls it before each step of its reading, a new scan's among
// them.
void limitScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MAX_JPEG_SCANS) {
    leaveCheck(info);
  }
}

// Apart from jpegIsSound, so that no object with a destructor lives where
// the error jump lands.
bool readWholeJpeg(jpeg_decompress_struct& info, JpegCheck& check, FILE* file) {
  if (setjmp(check.escape) != 0) return false;
  jpeg_create_decompress(&info);
  info.progress = &check.progress;  // the creation clears all but the errors
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  if (!sizeIsWithinBound(info.image_width, info.image_height)) return false;
  jpeg_read_coefficients(&info);
  return !check.endMissing;
}

}  // namespace

bool jpegIsSound(FILE* file) {
  JpegCheck check = {};
  jpeg_decompress_struct info = {};
  info.err = jpeg_std_error(&check.errors);
  check.errors.error_exit = leaveCheck;
  check.errors.emit_message = noteWarning;
  check.progress.progress_monitor = limitScans;
  bool sound = readWholeJpeg(info, check, file);
  jpeg_destroy_decompress(&info);
  std::fseek(file, 0, SEEK_SET);
  return sound;
}
