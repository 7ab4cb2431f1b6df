// Damaged and hostile picture files: each counts as missing, its message
// is printed, and the game or the menu goes on without it; none costs more
// memory than the sound picture, nor hangs the program. A sound picture with
// bytes after its end loads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "fixture.h"
#include "menu/menu.h"

using namespace reliability;
using testsupport::TempWorkDir;

namespace {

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
  TrailingBytes
};
const char* const DAMAGE_NAMES[] = {"ZeroLength",    "RandomBytes", "TruncatedHeader",
                                    "HugeBmpHeader", "CutJpeg",     "Directory",
                                    "Fifo",          "JpegBomb",    "PngBomb",
                                    "RleBmpBomb",    "NoEndMarker", "TrailingBytes"};
constexpr Damage ALL_DAMAGES[] = {
    ZeroLength, RandomBytes, TruncatedHeader, HugeBmpHeader, CutJpeg,     Directory,
    Fifo,       JpegBomb,    PngBomb,         RleBmpBomb,    NoEndMarker, TrailingBytes};

// Sound pictures with something after their end, as many tools write them.
bool loads(Damage how) { return how == TrailingBytes; }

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
  }
}

// A hostile file may cost no more memory than a sound one, within this.
constexpr long MEMORY_SLACK_KB = 4 * 1024;

const std::vector<std::string>& gamePictures() {
  static const std::vector<std::string> names(testsupport::allPictureNames().begin(),
                                              testsupport::allPictureNames().begin() + 18);
  return names;
}

const std::vector<std::string>& menuPictures() {
  static const std::vector<std::string> names(testsupport::allPictureNames().begin() + 18,
                                              testsupport::allPictureNames().end());
  return names;
}

std::string testName(const testing::TestParamInfo<std::tuple<std::string, Damage>>& info) {
  std::string name = std::get<0>(info.param);
  name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
  return name + "_" + DAMAGE_NAMES[std::get<1>(info.param)];
}

// Plays on with the damaged picture: the pause, a next-level screen and
// the drawing of every pass use all eighteen pictures.
void playOn(GameOnDisplay& field) { playScripted(field, {120, 12, 20, 10, 30, 60}, true); }

class DamagedGamePicture : public testing::TestWithParam<std::tuple<std::string, Damage>> {};

TEST_P(DamagedGamePicture, CountsAsMissingAndTheGamePlaysOn) {
  const std::string& name = std::get<0>(GetParam());
  Damage how = std::get<1>(GetParam());
  // A first game pays for what is loaded once; the second is the measure.
  { GameOnDisplay warmUp; }
  long soundRise = peakRiseKb([] { GameOnDisplay sound; });
  std::unique_ptr<GameOnDisplay> field;
  long rise = peakRiseKb([&] {
    field = std::make_unique<GameOnDisplay>(3, FACTOR_NORMAL,
                                            [&](TempWorkDir& dir) { damage(dir, name, how); });
  });
  EXPECT_LT(rise, soundRise + MEMORY_SLACK_KB);
  std::vector<std::string> lines = testsupport::lines(field->output);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pbm dans le chargement d'image"),
            loads(how) ? 0 : 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Chargement des images du jeu effectué.");
  playOn(*field);
}

INSTANTIATE_TEST_SUITE_P(Hostile, DamagedGamePicture,
                         testing::Combine(testing::ValuesIn(gamePictures()),
                                          testing::ValuesIn(ALL_DAMAGES)),
                         testName);

std::size_t openFileCount() {
  auto files = std::filesystem::directory_iterator("/proc/self/fd");
  return std::size_t(std::distance(files, std::filesystem::directory_iterator()));
}

// The message a damaged menu picture prints.
std::string menuMessage(const std::string& name) {
  if (name == "FondMenu.jpg") return "Pbm dans le chargement d'image fond";
  if (name == "Titre.bmp") return "Pbm dans le chargement d'image t ";
  if (name == "Difficulte.bmp") return "Pbm dans le chargement d'image t1";
  if (name == "Vitesse.bmp") return "Pbm dans le chargement d'image t2";
  if (name == "Affichage.bmp") return "Pbm dans le chargement d'image t3";
  return "Probleme dans SubMenu pour charger l'image";
}

class DamagedMenuPicture : public testing::TestWithParam<std::tuple<std::string, Damage>> {};

TEST_P(DamagedMenuPicture, CountsAsMissingAndTheMenuRuns) {
  TempWorkDir dir;
  dir.copyAllPictures();
  const std::string& name = std::get<0>(GetParam());
  Damage how = std::get<1>(GetParam());
  testing::internal::CaptureStdout();
  { Menu warmUp; }
  long soundRise = peakRiseKb([] { Menu sound; });
  testing::internal::GetCapturedStdout();
  damage(dir, name, how);
  testing::internal::CaptureStdout();
  std::unique_ptr<Menu> built;
  std::size_t filesOpen = openFileCount();
  long rise = peakRiseKb([&] { built = std::make_unique<Menu>(); });
  EXPECT_EQ(openFileCount(), filesOpen) << "a picture file left open";
  Menu& menu = *built;
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_LT(rise, soundRise + MEMORY_SLACK_KB);
  EXPECT_EQ(lines,
            loads(how) ? std::vector<std::string>{} : std::vector<std::string>{menuMessage(name)});
  // The options screen shows every picture but the title; then quit.
  testsupport::Display display;
  int turns = 0;
  menu.setPacer(menuGuard(turns));
  queue(pressOn(menu.getButton(ButtonId::Options)));
  queue(pressOn(menu.getButton(ButtonId::Lives1)));
  queue(keyEvent(SDLK_ESCAPE));
  queue(quitEvent());
  testing::internal::CaptureStdout();
  menu.runMainMenu(display.screen());
  testing::internal::GetCapturedStdout();
  // Without its normal picture a button has no size and cannot be pressed.
  bool optionsReachable = loads(how) || (name != "Options.bmp" && name != "Vie1.bmp");
  if (optionsReachable) {
    EXPECT_EQ(menu.getLives(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Hostile, DamagedMenuPicture,
                         testing::Combine(testing::ValuesIn(menuPictures()),
                                          testing::ValuesIn(ALL_DAMAGES)),
                         testName);

// Started from a directory without images/: every picture is missing.
class NoPictures : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove_all(dir.path() + "/images"); }
  TempWorkDir dir;
};

TEST_F(NoPictures, TheMenuRunsAndPrintsEveryMessage) {
  testing::internal::CaptureStdout();
  Menu menu;
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_EQ(lines.size(), 5u + 13u);
  testsupport::Display display;
  int turns = 0;
  menu.setPacer(menuGuard(turns));
  queue(motionEvent(3));
  queue(buttonEvent());
  queue(quitEvent());
  testing::internal::CaptureStdout();
  menu.runMainMenu(display.screen());
  testing::internal::GetCapturedStdout();
  EXPECT_LT(turns, 2000);
}

TEST_F(NoPictures, AGameRunsThroughItsPauseAndEveryWaitingScreen) {
  testsupport::Display display;
  ScreenWatch watch;
  auto play = [&](Game& game) {
    watch.beginPass();
    int result = game.playPass(false);
    watch.endPass();
    return result;
  };
  testing::internal::CaptureStdout();
  Game game(display.screen(), 1, FACTOR_NORMAL);
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pbm dans le chargement d'image"), 18);
  game.setPacer(watch.pacer());
  game.start();
  ASSERT_EQ(play(game), -1);
  queue(keyEvent(SDLK_p));
  queue(keyEvent(SDLK_p));
  ASSERT_EQ(play(game), -1);
  // Nine next-level screens, ended by the Space queued before each.
  for (int level = 1; level < LEVEL_COUNT; ++level) {
    queue(keyEvent(SDLK_n));
    ASSERT_EQ(play(game), -1);
    queue(keyEvent(SDLK_SPACE));
    ASSERT_EQ(play(game), -1);
    ASSERT_EQ(game.getLevel(), level);
  }
  // The victory screen, ended by Escape from the watch.
  queue(keyEvent(SDLK_n));
  ASSERT_EQ(play(game), -1);
  EXPECT_EQ(play(game), 0);
  EXPECT_EQ(watch.answers(), 1);

  // The defeat screen of a second game, its only ball lost below the paddle.
  testing::internal::CaptureStdout();
  Game lost(display.screen(), 1, FACTOR_NORMAL);
  testing::internal::GetCapturedStdout();
  lost.setPacer(watch.pacer());
  lost.start();
  ASSERT_EQ(play(lost), -1);
  lost.placeBall(0, 100, 590, 0, 1);
  EXPECT_EQ(play(lost), 0);
  EXPECT_EQ(lost.getLives(), 0);
  EXPECT_EQ(watch.answers(), 2);
}

}  // namespace
