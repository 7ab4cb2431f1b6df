#include "hostile_pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

// libjpeg's headers need <cstdio> before them.
#include <jpeglib.h>

using testsupport::TempWorkDir;

namespace hostile {

const char* const DAMAGE_NAMES[] = {
    "ZeroLength",  "RandomBytes",   "TruncatedHeader", "HugeBmpHeader", "CutJpeg",
    "Directory",   "Fifo",          "JpegBomb",        "PngBomb",       "RleBmpBomb",
    "NoEndMarker", "TrailingBytes", "Progressive",     "ManyScans",     "EndlessNoEnd"};

namespace {

std::string committed(const std::string& name) {
  std::ifstream in(std::string(ZELMORIX_SOURCE_DIR) + "/images/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = char((value >> (8 * (count - 1 - i))) & 0xFF);
}

std::string bigEndian32(std::uint32_t value) {
  std::string bytes(4, '\0');
  putBigEndian(bytes, 0, value, 4);
  return bytes;
}

// A BMP's file and information headers, the pixels starting right after a
// palette of `colours` entries.
std::string bmpHeader(std::uint32_t width, std::uint32_t height, int bitsPerPixel, int compression,
                      int colours) {
  std::string bytes(54 + 4 * colours, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  putLittleEndian(bytes, 10, std::uint32_t(bytes.size()), 4);
  putLittleEndian(bytes, 14, 40, 4);
  putLittleEndian(bytes, 18, width, 4);
  putLittleEndian(bytes, 22, height, 4);
  putLittleEndian(bytes, 26, 1, 2);
  putLittleEndian(bytes, 28, std::uint32_t(bitsPerPixel), 2);
  putLittleEndian(bytes, 30, std::uint32_t(compression), 4);
  putLittleEndian(bytes, 46, std::uint32_t(colours), 4);
  return bytes;
}

std::string withFileSize(std::string bytes) {
  putLittleEndian(bytes, 2, std::uint32_t(bytes.size()), 4);
  return bytes;
}

// A 24-bit BMP header claiming 65535 x 65535 pixels, with 100 bytes of
// pixels behind it: SDL's reader would allocate the whole surface first.
std::string hugeBmpHeader() {
  return withFileSize(bmpHeader(65535, 65535, 24, 0, 0) + std::string(100, '\0'));
}

// 1 kB of run-length pixels claiming 16384 x 1024: rows of one run each
// and the end-of-picture code.
std::string rleBmpBomb() {
  std::string runs;
  for (int row = 0; row < 240; ++row) runs += std::string("\xFF\x01\x00\x00", 4);
  return withFileSize(bmpHeader(16384, 1024, 8, 1, 2) + runs + std::string("\x00\x01", 2));
}

// A committed JPEG whose frame header claims 16000 x 16000 pixels.
std::string jpegBomb() {
  std::string bytes = committed("Bonus.jpg");
  std::size_t at = 2;  // after the start-of-image marker, segment after segment
  while (at + 9 < bytes.size() && Uint8(bytes[at]) == 0xFF) {
    Uint8 marker = Uint8(bytes[at + 1]);
    if (marker >= 0xC0 && marker <= 0xC2) {
      putBigEndian(bytes, at + 5, 16000, 2);
      putBigEndian(bytes, at + 7, 16000, 2);
      return bytes;
    }
    at += 2 + (Uint8(bytes[at + 2]) << 8 | Uint8(bytes[at + 3]));
  }
  ADD_FAILURE() << "no frame header in Bonus.jpg";
  return bytes;
}

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (char byte : bytes) {
    crc ^= Uint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::string pngChunk(const std::string& type, const std::string& data) {
  return bigEndian32(std::uint32_t(data.size())) + type + data + bigEndian32(crc32(type + data));
}

// 70 bytes of PNG claiming 16000 x 16000 RGB pixels, with one byte of
// pixel data.
std::string pngBomb() {
  std::string header = bigEndian32(16000) + bigEndian32(16000) + std::string("\x08\x02\0\0\0", 5);
  std::string oneZeroByte("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
  return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
         pngChunk("IDAT", oneZeroByte) + pngChunk("IEND", "");
}

// The same picture as a progressive JPEG of libjpeg's ten scans, its
// coefficients copied as they are.
std::string progressive(const std::string& baseline) {
  jpeg_decompress_struct in = {};
  jpeg_error_mgr inErrors = {};
  in.err = jpeg_std_error(&inErrors);
  jpeg_create_decompress(&in);
  jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(baseline.data()),
               static_cast<unsigned long>(baseline.size()));
  jpeg_read_header(&in, TRUE);
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
  jpeg_compress_struct out = {};
  jpeg_error_mgr outErrors = {};
  out.err = jpeg_std_error(&outErrors);
  jpeg_create_compress(&out);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&out, &bytes, &size);
  jpeg_copy_critical_parameters(&in, &out);
  jpeg_simple_progression(&out);
  jpeg_write_coefficients(&out, coefficients);
  jpeg_finish_compress(&out);
  jpeg_finish_decompress(&in);
  std::string result(reinterpret_cast<const char*>(bytes), size);
  jpeg_destroy_compress(&out);
  jpeg_destroy_decompress(&in);
  std::free(bytes);
  return result;
}

// A progressive JPEG whose last scan's header comes again and again, each
// time with no data: 12 bytes a scan, and every scan makes the reader go
// over the whole picture.
std::string manyScans(const std::string& baseline, int scans) {
  std::string bytes = progressive(baseline);
  std::size_t last = bytes.rfind("\xFF\xDA");  // stuffed data never holds 0xFF 0xDA
  std::size_t length = std::size_t(Uint8(bytes[last + 2]) << 8 | Uint8(bytes[last + 3]));
  std::string header = bytes.substr(last, 2 + length);
  std::string result = bytes.substr(0, bytes.size() - 2);
  for (int scan = 0; scan < scans; ++scan) result += header;
  return result + "\xFF\xD9";
}

// The file as it is, then that many bytes of zeros that take no room on
// the disk.
void extendSparsely(const std::string& path, off_t size) {
  ASSERT_EQ(truncate(path.c_str(), size), 0);
}

}  // namespace

void damage(TempWorkDir& dir, const std::string& name, Damage how) {
  bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
  std::string whole = committed(name);
  switch (how) {
    case ZeroLength: dir.writePicture(name, ""); break;
    case RandomBytes: dir.writePicture(name, randomBytes(4096, unsigned(whole.size()))); break;
    case TruncatedHeader: dir.writePicture(name, whole.substr(0, 10)); break;
    case HugeBmpHeader: dir.writePicture(name, hugeBmpHeader()); break;
    case CutJpeg: {
      std::string jpegBytes = jpeg ? whole : committed("FondInfos.jpg");
      dir.writePicture(name, jpegBytes.substr(0, jpegBytes.size() / 2));
      break;
    }
    case Directory:
      dir.removePicture(name);
      std::filesystem::create_directory(dir.path() + "/images/" + name);
      break;
    case Fifo:
      dir.removePicture(name);
      ASSERT_EQ(mkfifo((dir.path() + "/images/" + name).c_str(), 0600), 0);
      break;
    case JpegBomb: dir.writePicture(name, jpegBomb()); break;
    case PngBomb: dir.writePicture(name, pngBomb()); break;
    case RleBmpBomb: dir.writePicture(name, rleBmpBomb()); break;
    case NoEndMarker: {
      // Every scan is whole; only the end-of-image marker is missing.
      std::string jpegBytes = jpeg ? whole : committed("FondInfos.jpg");
      ASSERT_EQ(jpegBytes.substr(jpegBytes.size() - 2), "\xFF\xD9");
      dir.writePicture(name, jpegBytes.substr(0, jpegBytes.size() - 2));
      break;
    }
    case TrailingBytes:
      dir.writePicture(name, whole + std::string(512, '\0') + "metadata added by some tool\n");
      break;
    case Progressive: {
      // A BMP stays a BMP: only a JPEG has scans.
      dir.writePicture(name, jpeg ? progressive(whole) : whole);
      break;
    }
    case ManyScans:
      dir.writePicture(name, manyScans(jpeg ? whole : committed("FondInfos.jpg"), 10000));
      break;
    case EndlessNoEnd: {
      // No end marker, then 2 GB of zeros, which the reader goes through
      // looking for the next marker.
      std::string jpegBytes = jpeg ? whole : committed("FondInfos.jpg");
      dir.writePicture(name, jpegBytes.substr(0, jpegBytes.size() - 2));
      extendSparsely(dir.path() + "/images/" + name, off_t(2) << 30);
      break;
    }
  }
}

}  // namespace hostile
