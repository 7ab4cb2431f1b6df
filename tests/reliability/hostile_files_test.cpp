// Damaged and hostile picture files: each counts as missing, its message
// is printed, and the game or the menu goes on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "fixture.h"
#include "invariants.h"
#include "menu/menu.h"

using namespace reliability;
using testsupport::TempWorkDir;

namespace {

enum Damage { ZeroLength, RandomBytes, TruncatedHeader, HugeBmpHeader, CutJpeg, Directory };
const char* const DAMAGE_NAMES[] = {"ZeroLength",    "RandomBytes", "TruncatedHeader",
                                    "HugeBmpHeader", "CutJpeg",     "Directory"};
constexpr Damage ALL_DAMAGES[] = {ZeroLength,    RandomBytes, TruncatedHeader,
                                  HugeBmpHeader, CutJpeg,     Directory};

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

// A 24-bit BMP header claiming 65535 x 65535 pixels, with 100 bytes of
// pixels behind it: SDL's reader would allocate the whole surface first.
std::string hugeBmpHeader() {
  std::string bytes(54 + 100, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  putLittleEndian(bytes, 2, std::uint32_t(bytes.size()), 4);
  putLittleEndian(bytes, 10, 54, 4);
  putLittleEndian(bytes, 14, 40, 4);
  putLittleEndian(bytes, 18, 65535, 4);
  putLittleEndian(bytes, 22, 65535, 4);
  putLittleEndian(bytes, 26, 1, 2);
  putLittleEndian(bytes, 28, 24, 2);
  return bytes;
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
  }
}

// Refused before SDL allocates anything of the claimed size.
constexpr long PEAK_RESIDENT_LIMIT_KB = 1024 * 1024;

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
void playOn(GameOnDisplay& field) {
  InvariantChecker checker(false);
  for (int pass = 0; pass < 120; ++pass) {
    queue(motionEvent(pass % 40 < 20 ? 12 : -12));
    if (pass % 10 == 0) queue(buttonEvent());
    if (pass == 30) {
      queue(keyEvent(SDLK_p));
      queue(keyEvent(SDLK_p));
    }
    if (pass == 60) queue(keyEvent(SDLK_n));
    queue(keyEvent(SDLK_SPACE));
    ASSERT_EQ(field.pass(), -1);
    ASSERT_EQ(checker.check(field.game(), pass == 60), "") << "pass " << pass;
  }
  EXPECT_EQ(field.game().getLevel(), 1);
}

class DamagedGamePicture : public testing::TestWithParam<std::tuple<std::string, Damage>> {};

TEST_P(DamagedGamePicture, CountsAsMissingAndTheGamePlaysOn) {
  const std::string& name = std::get<0>(GetParam());
  GameOnDisplay field(3, FACTOR_NORMAL,
                      [&](TempWorkDir& dir) { damage(dir, name, std::get<1>(GetParam())); });
  EXPECT_LT(peakResidentKb(), PEAK_RESIDENT_LIMIT_KB);
  std::vector<std::string> lines = testsupport::lines(field.output);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pbm dans le chargement d'image"), 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Chargement des images du jeu effectué.");
  playOn(field);
}

INSTANTIATE_TEST_SUITE_P(Hostile, DamagedGamePicture,
                         testing::Combine(testing::ValuesIn(gamePictures()),
                                          testing::ValuesIn(ALL_DAMAGES)),
                         testName);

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
  damage(dir, name, std::get<1>(GetParam()));
  testing::internal::CaptureStdout();
  Menu menu;
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_LT(peakResidentKb(), PEAK_RESIDENT_LIMIT_KB);
  EXPECT_EQ(lines, std::vector<std::string>{menuMessage(name)});
  // The options screen shows every picture but the title; then quit.
  testsupport::Display display;
  int turns = 0;
  menu.setPacer(menuGuard(turns));
  queue(pressOn(menu.getOptionsButton()));
  queue(pressOn(menu.getLives1Button()));
  queue(keyEvent(SDLK_ESCAPE));
  queue(quitEvent());
  testing::internal::CaptureStdout();
  menu.runMainMenu(display.screen());
  testing::internal::GetCapturedStdout();
  // Without its normal picture a button has no size and cannot be pressed.
  bool optionsReachable = name != "Options.bmp" && name != "Vie1.bmp";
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
