// Leaks: games built, played and destroyed over and over in one process,
// and a whole run of the program through its menus. LeakSanitizer (in the
// sanitizer build) reports whatever was not freed when the process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/program.h"
#include "fixture.h"
#include "menu/menu.h"

using namespace reliability;

namespace {

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A little of everything that makes or frees memory: balls added and lost,
// the shooting paddle with shots in flight, the pause, a second level.
void playALittle(WatchedGame& field) {
  field.game().giveCapsule(ExtraBall);
  field.game().giveCapsule(ShootingPaddle);
  playScripted(field, {60, 15, 10, 5, 20, 30}, false);
}

// Freed memory sits in AddressSanitizer's quarantine, so the resident size
// says nothing there; LeakSanitizer does the counting instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool RESIDENT_SIZE_MEANINGFUL = false;
#else
constexpr bool RESIDENT_SIZE_MEANINGFUL = true;
#endif

// What the allocator may keep of its own after a hundred games.
constexpr long RESIDENT_MARGIN_KB = 256;

TEST(Leaks, AHundredGamesInOneProcessDoNotGrowTheResidentSize) {
  WatchedGame field;
  long afterTenth = 0;
  long afterHundredth = 0;
  for (int game = 1; game <= 100; ++game) {
    if (game > 1) field.rebuild(1 + 2 * (game % 3), game % 2 ? FACTOR_NORMAL : FACTOR_FAST);
    playALittle(field);
    field.finish();
    if (game == 10) afterTenth = residentKb();
    if (game == 100) afterHundredth = residentKb();
  }
  std::cout << "resident after game 10: " << afterTenth << " kB, after game 100: " << afterHundredth
            << " kB" << std::endl;
  if (RESIDENT_SIZE_MEANINGFUL) {
    EXPECT_LE(afterHundredth, afterTenth + RESIDENT_MARGIN_KB);
  }
}

TEST(Leaks, AWholeRunThroughTheMenusFreesEverything) {
  testsupport::TempWorkDir dir;
  dir.copyAllPictures();
  int turns = 0;
  testing::internal::CaptureStdout();
  runProgram([&turns](Menu& menu) {
    menu.setPacer(menuGuard(turns));
    // A game left at its first pass, then the options screen with every
    // setting changed, left with Escape, then quit.
    queue(pressOn(menu.getButton(ButtonId::NewGame)));
    queue(keyEvent(SDLK_ESCAPE));
    queue(pressOn(menu.getButton(ButtonId::Options)));
    queue(pressOn(menu.getButton(ButtonId::Lives5)));
    queue(pressOn(menu.getButton(ButtonId::Fast)));
    queue(pressOn(menu.getButton(ButtonId::Windowed)));
    queue(pressOn(menu.getButton(ButtonId::FullScreen)));
    queue(keyEvent(SDLK_ESCAPE));
    queue(pressOn(menu.getButton(ButtonId::Demo)));
    queue(keyEvent(SDLK_ESCAPE));
    queue(pressOn(menu.getButton(ButtonId::Quit)));
  });
  std::vector<std::string> lines = testsupport::lines(testing::internal::GetCapturedStdout());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Le jeu est lancé"), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "....... Fin du Jeu .......");
}

}  // namespace
