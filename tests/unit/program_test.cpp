// The program's whole run: the banners and their order, the window's
// captions and full screen before the menu's first turn, and the way out
// when SDL's video cannot start.
#include "app/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu_fixture.h"
#include "screen/screen_saver.h"

using namespace testsupport;

namespace {

using Lines = std::vector<std::string>;

const Lines START_BANNER = {"Zelmorix - Version 1.0 - Janvier 2003 Orvendal Quintaric", "",
                            "....... Bon Jeu ......."};
const Lines END_BANNER = {"", "....... Fin du Jeu ......."};

// Appends the parts in the order given, so a test spells out the expected output as banners with
// messages between them. START_BANNER has three lines and END_BANNER two, so joining just these
// expects exactly five.
Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Runs the whole program in a work folder that already holds the menu's pictures, and keeps what
// was seen of the window while it was open. The pictures are written in the constructor, so a test
// can still remove or add some before it calls runWith.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { writeMenuPictures(dir); }
  ~ProgramTest() override { drainEvents(); }

  // Runs the program; the hook queues the player's events once the display
  // is open and paces the menu by the script.
  int runWith(std::function<void()> queue) {
    // The window can only be examined from inside this hook: by the time runProgram returns, SDL
    // has been shut down. What it finds is therefore stored in the fixture's members for the test
    // to check afterwards.
    return runProgram([this, queue](Menu& menu) {
      menu.setPacer(script.pacer());
      SDL_Surface* screen = SDL_GetVideoSurface();
      // With no display surface this stays false, so the test fails on its expectation instead of
      // reading through a null pointer.
      fullScreenAtStart = screen != nullptr && (screen->flags & SDL_FULLSCREEN) != 0;
      char* title = nullptr;
      char* icon = nullptr;
      SDL_WM_GetCaption(&title, &icon);
      // The caption pointers belong to SDL, so the text is copied while SDL still runs. The null
      // check is needed because a std::string must not be built from a null pointer.
      windowTitle = title ? title : "";
      iconTitle = icon ? icon : "";
      // Comes last, so the window's state is recorded before any event of the test is queued.
      queue();
    });
  }

  TempWorkDir dir;
  // The hook takes the pacer from this member when the run begins, so a test wanting another
  // script must assign it before calling runWith.
  TurnScript script;
  bool fullScreenAtStart = false;
  std::string windowTitle;
  std::string iconTitle;
};

// The hook queues a press on the quit button before the menu's first turn, so a single turn is
// enough to end the run.
TEST_F(ProgramTest, NormalRunPrintsBothBannersAroundTheMenu) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWith([] { pressOn(ButtonId::Quit); }), 0);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()), joined({START_BANNER, END_BANNER}));
  EXPECT_EQ(script.turns(), 1) << "the quit button ended the run";
  EXPECT_EQ(windowTitle, "!!!! Zelmorix !!!!!");
  EXPECT_EQ(iconTitle, "Zelmora");
  EXPECT_TRUE(fullScreenAtStart);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL is shut down at the end";
}

// SDL 2 would hold it off for the whole run.
TEST_F(ProgramTest, TheScreenSaverWorksOnTheMenu) {
  // Starts as false, so the test also fails if the hook is never called.
  bool working = false;
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWith([&working] {
              // Asked while the display is open; the close request queued after it lets the run
              // finish.
              working = screenSaverWorks();
              pushQuit();
            }),
            0);
  // The text is not needed, but the capture must be ended: googletest allows only one capture of
  // stdout at a time.
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(working);
  EXPECT_EQ(getenv("SDL_VIDEO_ALLOW_SCREENSAVER"), nullptr) << "the player's environment is left";
}

TEST_F(ProgramTest, CloseRequestEndsTheRun) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWith([] { pushQuit(); }), 0);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()), joined({START_BANNER, END_BANNER}));
}

// A missing picture is not fatal: the load message comes before the start banner, the display
// message after it, and the run still ends with the end banner and code 0.
TEST_F(ProgramTest, MissingMenuPictureIsReportedBeforeTheStartBanner) {
  dir.removePicture("Titre.bmp");
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWith([] { pushQuit(); }), 0);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            joined({{"Pbm dans le chargement d'image t "},
                    START_BANNER,
                    {"Problème de dans l'affichage image titre"},
                    END_BANNER}));
}

TEST_F(ProgramTest, GameMessagesComeBetweenTheBanners) {
  const std::vector<std::string>& names = allPictureNames();
  // Copies the pictures listed before FondMenu.jpg, which the game needs on top of the menu's own.
  // The name is the loop's only stop, so it must remain in the list.
  for (auto name = names.begin(); *name != "FondMenu.jpg"; ++name) dir.copyPicture(*name);
  // Assigned before runWith for the hook to pick up. The hook's press starts a game, and the
  // script's one step then sends Escape.
  script = TurnScript({[] { pushKey(SDLK_ESCAPE); }});
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWith([] { pressOn(ButtonId::NewGame); }), 0);
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            joined({START_BANNER,
                    {"Chargement des images du jeu effectué.", "Le jeu est lancé"},
                    END_BANNER}));
}

TEST_F(ProgramTest, VideoThatCannotStartEndsTheRunWithItsMessage) {
  // Kept as a string of its own, because the setenv below may invalidate the pointer that getenv
  // returned.
  std::string previous = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
  bool menuRan = false;
  testing::internal::CaptureStdout();
  // Calls runProgram directly instead of runWith, since this hook has nothing to prepare and only
  // records whether the menu was ever reached.
  int code = runProgram([&menuRan](Menu&) { menuRan = true; });
  std::string output = testing::internal::GetCapturedStdout();
  setenv("SDL_VIDEODRIVER", previous.c_str(), 1);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(output, "Problème dans l'initialisation de la librairie SDL\n\n");
  EXPECT_FALSE(menuRan);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// As in a chroot, under su or in a container: no runtime folder either,
// and the player reads the game's message alone.
TEST_F(ProgramTest, NoDisplayAndNoDriverAskedEndsTheRunWithTheScreenMessage) {
  // A null value leaves the variable unset, so SDL is given neither a driver nor a display to try.
  testsupport::ScopedVariable driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr),
      wayland("WAYLAND_DISPLAY", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
  bool menuRan = false;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = runProgram([&menuRan](Menu&) {
    menuRan = true;
    pushQuit();  // a game run that nobody sees still ends
  });
  std::string errors = testing::internal::GetCapturedStderr();
  Lines output = lines(testing::internal::GetCapturedStdout());

  EXPECT_EQ(code, 0);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(getenv("SDL_VIDEODRIVER"), nullptr) << "the player's environment is left as it was";
  EXPECT_EQ(getenv("CACA_DRIVER"), nullptr);
  // An ASSERT rather than an EXPECT, since output[0] is read next and must exist.
  ASSERT_EQ(output.size(), 1u);
  EXPECT_EQ(output[0],
            "Impossible d'ouvrir l'écran : aucun affichage graphique n'est disponible (ni X11 ni "
            "Wayland)");
  EXPECT_FALSE(menuRan);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// A display named but refusing, or with no server behind it: the player is
// told which, rather than that there is no display at all.
TEST_F(ProgramTest, ADisplayWithNoServerIsNamedInTheMessage) {
  // Only DISPLAY is set, so the X11 server is the one thing that can be missing, and the message
  // must repeat this very name.
  testsupport::ScopedVariable driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", ":7731"),
      wayland("WAYLAND_DISPLAY", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
  bool menuRan = false;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = runProgram([&menuRan](Menu&) {
    // The run is expected to end before this hook; should it be called, the flag fails the test
    // and the close request keeps the menu from waiting forever.
    menuRan = true;
    pushQuit();
  });
  std::string errors = testing::internal::GetCapturedStderr();
  Lines output = lines(testing::internal::GetCapturedStdout());

  EXPECT_EQ(code, 0);
  EXPECT_EQ(errors, "");
  ASSERT_EQ(output.size(), 1u);
  EXPECT_EQ(output[0],
            "Impossible d'ouvrir l'écran : aucun serveur X11 n'écoute à l'affichage :7731 "
            "(DISPLAY)");
  EXPECT_FALSE(menuRan);
  EXPECT_EQ(getenv("SDL_VIDEODRIVER"), nullptr) << "the player's environment is left as it was";
}

}  // namespace
