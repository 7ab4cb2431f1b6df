// Damaged and hostile picture files made from the committed ones: cut,
// random, bombs claiming huge sizes in few bytes, a directory or a FIFO in
// a picture's place, a progressive JPEG of ten thousand scans, one without
// its end followed by gigabytes of zeros; and sound pictures, with bytes
// after their end or progressive.
#pragma once

#include <string>

#include "support.h"

namespace hostile {

enum Damage {
  ZeroLength,
  RandomBytes,
  TruncatedHeader,
  HugeBmpHeader,
  CutJpeg,
  Directory,
  Fifo,
  JpegBomb,
  PngBomb,
  RleBmpBomb,
  NoEndMarker,
  TrailingBytes,
  Progressive,
  ManyScans,
  EndlessNoEnd
};
extern const char* const DAMAGE_NAMES[];
constexpr Damage ALL_DAMAGES[] = {
    ZeroLength,  RandomBytes,   TruncatedHeader, HugeBmpHeader, CutJpeg,
    Directory,   Fifo,          JpegBomb,        PngBomb,       RleBmpBomb,
    NoEndMarker, TrailingBytes, Progressive,     ManyScans,     EndlessNoEnd};

// Sound pictures: with something after their end, as many tools write
// them, or progressive.
inline bool loads(Damage how) { return how == TrailingBytes || how == Progressive; }

// Puts the picture `name`, damaged as `how` says, in the work directory.
void damage(testsupport::TempWorkDir& dir, const std::string& name, Damage how);

}  // namespace hostile
