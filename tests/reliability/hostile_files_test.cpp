// Damaged and hostile picture files: each counts as missing, its message
// is printed, and the game or the menu goes on without it; none costs more
// memory than the sound picture, nor hangs the program. A sound picture with
// bytes after its end loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/loaders.h"
#include "base/picture_files.h"
#include "fixture.h"
#include "hostile_pictures.h"
#include "menu/menu.h"

using namespace reliability;
using namespace hostile;
using testsupport::TempWorkDir;

namespace {

// A hostile file may cost no more memory than a sound one, within this.
constexpr long MEMORY_SLACK_KB = 4 * 1024;

// A sound progressive JPEG is no attack, but it holds the whole picture's
// coefficients (three components of two bytes a pixel at most) twice: in
// the check that reads its scans and again in the decoder.
constexpr long PROGRESSIVE_COEFFICIENTS_KB = 2 * MAX_PICTURE_PIXELS * 3 * 2 / 1024;

long memoryAllowanceKb(Damage how) {
  return MEMORY_SLACK_KB + (how == Progressive ? PROGRESSIVE_COEFFICIENTS_KB : 0);
}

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
void playOn(WatchedGame& field) { playScripted(field, {120, 12, 20, 10, 30, 60}, true); }

class DamagedGamePicture : public testing::TestWithParam<std::tuple<std::string, Damage>> {};

TEST_P(DamagedGamePicture, CountsAsMissingAndTheGamePlaysOn) {
  const std::string& name = std::get<0>(GetParam());
  Damage how = std::get<1>(GetParam());
  // A first game pays for what is loaded once; the second is the measure.
  [] { WatchedGame warmUp; }();
  long soundRise = peakRiseKb([] { WatchedGame sound; });
  std::unique_ptr<WatchedGame> field;
  long rise = peakRiseKb([&] {
    field = std::make_unique<WatchedGame>(3, FACTOR_NORMAL,
                                          [&](TempWorkDir& dir) { damage(dir, name, how); });
  });
  EXPECT_LT(rise, soundRise + memoryAllowanceKb(how));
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
  [] { Menu warmUp; }();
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
  EXPECT_LT(rise, soundRise + memoryAllowanceKb(how));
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

// What the process has read from files so far, in bytes.
long long bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string field;
  long long value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  ADD_FAILURE() << "no rchar in /proc/self/io";
  return 0;
}

class HostileJpeg : public testing::TestWithParam<Damage> {};

// Refused, as a cut JPEG is, having read no more than the bound on a
// picture file: a reader that looked for the end through the zeros would
// read gigabytes, and one that decoded every scan would show the picture.
TEST_P(HostileJpeg, IsRefusedHavingReadNoMoreThanTheBound) {
  TempWorkDir dir;
  dir.copyAllPictures();
  damage(dir, "FondMenu.jpg", GetParam());
  long long before = bytesRead();
  SDL_Surface* picture = loadJpeg("./images/FondMenu.jpg");
  long long read = bytesRead() - before;
  EXPECT_EQ(picture, nullptr);
  SDL_FreeSurface(picture);
  EXPECT_LE(read, MAX_PICTURE_FILE_BYTES);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileJpeg, testing::Values(ManyScans, EndlessNoEnd),
                         [](const testing::TestParamInfo<Damage>& damaged) {
                           return std::string(DAMAGE_NAMES[damaged.param]);
                         });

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
  queue(motionEvent(400, 300, 3));
  queue(buttonEvent(400, 300));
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
    Outcome result = game.playPass(false);
    watch.endPass();
    return result;
  };
  testing::internal::CaptureStdout();
  Game game(display.screen(), 1, FACTOR_NORMAL);
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pbm dans le chargement d'image"), 18);
  game.setPacer(watch.pacer());
  game.start();
  ASSERT_EQ(play(game), Outcome::GoOn);
  queue(keyEvent(SDLK_p));
  queue(keyEvent(SDLK_p));
  ASSERT_EQ(play(game), Outcome::GoOn);
  // Nine next-level screens, ended by the Space queued before each.
  for (int level = 1; level < LEVEL_COUNT; ++level) {
    queue(keyEvent(SDLK_n));
    ASSERT_EQ(play(game), Outcome::GoOn);
    queue(keyEvent(SDLK_SPACE));
    ASSERT_EQ(play(game), Outcome::GoOn);
    ASSERT_EQ(game.getLevel(), level);
  }
  // The victory screen, ended by Escape from the watch.
  queue(keyEvent(SDLK_n));
  ASSERT_EQ(play(game), Outcome::GoOn);
  EXPECT_EQ(play(game), Outcome::BackToMenu);
  EXPECT_EQ(watch.answers(), 1);

  // The defeat screen of a second game, its only ball lost below the paddle.
  testing::internal::CaptureStdout();
  Game lost(display.screen(), 1, FACTOR_NORMAL);
  testing::internal::GetCapturedStdout();
  lost.setPacer(watch.pacer());
  lost.start();
  ASSERT_EQ(play(lost), Outcome::GoOn);
  lost.placeBall(0, 100, 590, 0, 1);
  EXPECT_EQ(play(lost), Outcome::BackToMenu);
  EXPECT_EQ(lost.getLives(), 0);
  EXPECT_EQ(watch.answers(), 2);
}

}  // namespace
