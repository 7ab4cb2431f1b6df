// Menu pictures that are missing or damaged: the exact lines printed while
// the menu is built and on every turn that would draw them, and the menu
// going on without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu_fixture.h"

using namespace testsupport;

namespace {

using Lines = std::vector<std::string>;

// The expected lines are compared whole with the printed ones, so the differing accents,
// underscores and trailing spaces matter and must not be evened out.
const std::string BUTTON_LOAD = "Probleme dans SubMenu pour charger l'image";
const std::string BUTTON_DRAW = "Problème de dans l'affichage_image";

// Splits the menu's output by phase: what building prints, then what one round of drawing prints
// in either loop. The ending event is queued before the loop starts, so the screen is drawn once
// and a failed draw shows up as one line.
class MenuPicturesTest : public MenuScreenTest {
 protected:
  Lines build() {
    testing::internal::CaptureStdout();
    buildMenu();
    return lines(testing::internal::GetCapturedStdout());
  }
  // The lines of one turn of each loop, ended by the event queued first.
  Lines oneMainTurn() {
    pushQuit();
    testing::internal::CaptureStdout();
    menu->runMainMenu(display.screen());
    drainEvents();  // the script's own close request
    return lines(testing::internal::GetCapturedStdout());
  }
  Lines oneOptionsTurn() {
    // Escape leaves before the turn ends, so the script queues nothing and, unlike after the main
    // menu, there is nothing to drain.
    pushKey(SDLK_ESCAPE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(menu->runOptions(display.screen()), Outcome::BackToMenu);
    return lines(testing::internal::GetCapturedStdout());
  }
};

TEST_F(MenuPicturesTest, WithoutAnyPictureEveryLoadIsReportedInOrder) {
  for (const std::string& name : allPictureNames()) dir.removePicture(name);
  Lines expected = {"Pbm dans le chargement d'image fond", "Pbm dans le chargement d'image t ",
                    "Pbm dans le chargement d'image t1", "Pbm dans le chargement d'image t2",
                    "Pbm dans le chargement d'image t3"};
  // One line for each of the 13 buttons, although both pictures of each are gone.
  expected.insert(expected.end(), 13, BUTTON_LOAD);
  EXPECT_EQ(build(), expected);
  for (ButtonId index : buttonsFrom(ButtonId::NewGame)) EXPECT_EQ(button(index).getWidth(), 0);
}

TEST_F(MenuPicturesTest, WithoutAnyPictureEachTurnReportsEveryFailedDraw) {
  for (const std::string& name : allPictureNames()) dir.removePicture(name);
  build();
  Lines main = {"Problème de dans l'affichage image fond",
                "Problème de dans l'affichage image titre"};
  // The main menu draws 4 buttons and the options screen the other 9, which together make the 13.
  main.insert(main.end(), 4, BUTTON_DRAW);
  EXPECT_EQ(oneMainTurn(), main);

  Lines options = {
      "Problème de dans l'affichage image fond", "Problème de dans l'affichage image t1",
      "Problème de dans l'affichage image t2 ", "Problème de dans l'affichage_image t3"};
  options.insert(options.end(), 9, BUTTON_DRAW);
  EXPECT_EQ(oneOptionsTurn(), options);
}

// A picture file made unreadable in one of several ways.
struct Damage {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*apply)(TempWorkDir&, const std::string&);
};
const Damage DAMAGES[] = {
    {"absent", [](TempWorkDir& d, const std::string& f) { d.removePicture(f); }},
    {"empty", [](TempWorkDir& d, const std::string& f) { d.writePicture(f, ""); }},
    {"truncated", [](TempWorkDir& d, const std::string& f) { d.truncatePicture(f, 1000); }},
    {"not a picture",
     [](TempWorkDir& d, const std::string& f) {
       d.writePicture(f, "BM\x10\0\0\0 not a picture, only words" + std::string(300, '#'));
     }},
    {"a directory",
     [](TempWorkDir& d, const std::string& f) {
       // The file has to go first: a directory cannot be created under a name already taken by a
       // file.
       d.removePicture(f);
       std::filesystem::create_directory(d.path() + "/images/" + f);
     }},
};

TEST_F(MenuPicturesTest, EachDamagedPictureIsReportedAloneAndTheMenuGoesOn) {
  // A picture fails to draw only where it is used. Vie3Clique.bmp is the highlighted picture of
  // the 3 lives button, which is marked by default, so the options screen asks for it at once;
  // Quitter.bmp is asked for by the main menu alone.
  struct Case {
    const char* file;
    std::string loadLine;
    std::string mainDrawLine;  // empty when the main menu does not show it
    std::string optionsDrawLine;
  } cases[] = {
      {"FondMenu.jpg", "Pbm dans le chargement d'image fond",
       "Problème de dans l'affichage image fond", "Problème de dans l'affichage image fond"},
      {"Titre.bmp", "Pbm dans le chargement d'image t ", "Problème de dans l'affichage image titre",
       ""},
      {"Difficulte.bmp", "Pbm dans le chargement d'image t1", "",
       "Problème de dans l'affichage image t1"},
      {"Vitesse.bmp", "Pbm dans le chargement d'image t2", "",
       "Problème de dans l'affichage image t2 "},
      {"Affichage.bmp", "Pbm dans le chargement d'image t3", "",
       "Problème de dans l'affichage_image t3"},
      {"Quitter.bmp", BUTTON_LOAD, BUTTON_DRAW, ""},
      {"Vie3Clique.bmp", BUTTON_LOAD, "", BUTTON_DRAW},
  };
  auto only = [](const std::string& line) { return line.empty() ? Lines{} : Lines{line}; };
  for (const Case& c : cases) {
    for (const Damage& damage : DAMAGES) {
      SCOPED_TRACE(std::string(c.file) + " " + damage.name);
      // Restores the whole set, so that the damage applied next is the only one in this round.
      writeMenuPictures(dir);
      damage.apply(dir, c.file);
      EXPECT_EQ(build(), only(c.loadLine));
      EXPECT_EQ(oneMainTurn(), only(c.mainDrawLine));
      EXPECT_EQ(oneOptionsTurn(), only(c.optionsDrawLine));
      // After the directory case a directory holds the file's name; it must be gone before the
      // next round can write the picture again.
      dir.removePicture(c.file);
    }
  }
}

// A hover draws its button at once, between the event that changed it and
// the next: its failed draw comes out before what a press queued behind it
// prints, and a motion that changes nothing draws nothing.
TEST_F(MenuPicturesTest, HoverDrawsItsButtonOnceBeforeTheNextEvent) {
  dir.removePicture("DemoSur.bmp");
  dir.removePicture("Difficulte.bmp");
  build();
  // Over no button, so nothing changes and no line is expected.
  pushMotion(10, 10);
  moveOnto(ButtonId::Demo);
  // The button is already lit, so this motion must not draw it again; a second draw would add
  // another BUTTON_DRAW line.
  moveOnto(ButtonId::Demo);
  pressOn(ButtonId::Options);
  pushKey(SDLK_ESCAPE);
  testing::internal::CaptureStdout();
  menu->runMainMenu(display.screen());
  EXPECT_EQ(lines(testing::internal::GetCapturedStdout()),
            (Lines{BUTTON_DRAW, "Problème de dans l'affichage image t1"}));
  drainEvents();

  // Brings back the two pictures removed above, so that the only failure in the second half is the
  // back button's highlighted picture.
  writeMenuPictures(dir);
  dir.removePicture("RetourSur.bmp");
  build();
  moveOnto(ButtonId::Back);
  moveOnto(ButtonId::Back);
  EXPECT_EQ(oneOptionsTurn(), Lines{BUTTON_DRAW}) << "the screen was left before its next draw";
}

TEST_F(MenuPicturesTest, CommittedPicturesLoadAndATruncatedJpegIsMissing) {
  dir.copyAllPictures();
  EXPECT_EQ(build(), Lines{});
  std::uintmax_t size = std::filesystem::file_size(dir.path() + "/images/FondMenu.jpg");
  // Half a JPEG must count as no picture at all, with the same line as an absent file.
  dir.truncatePicture("FondMenu.jpg", size / 2);
  EXPECT_EQ(build(), Lines{"Pbm dans le chargement d'image fond"});
}

TEST_F(MenuPicturesTest, ButtonsAreDrawnOverWhateverTheScreenHeldWithoutABackground) {
  dir.removePicture("FondMenu.jpg");
  build();
  // White is none of the test pictures' colours, so finding it at (10, 10) after the turn shows
  // that nothing was painted there.
  SDL_FillRect(display.screen(), nullptr, SDL_MapRGB(display.screen()->format, 255, 255, 255));
  oneMainTurn();
  EXPECT_EQ(at(10, 10), (Rgb{255, 255, 255}));
  EXPECT_EQ(middleOf(ButtonId::NewGame), NORMAL);
  EXPECT_EQ(at(100, 60), TITLE);
}

TEST_F(MenuPicturesTest, ButtonWithoutItsNormalPictureCannotBePressed) {
  // A button takes its width from its normal picture. Without it the width is 0, and no x lies
  // strictly between 250 and 250 + 0.
  dir.removePicture("Quitter.bmp");
  build();
  pressOn(ButtonId::Quit);
  // The middle the button would have with its picture: 250 + 300 / 2 and 480 + 50 / 2.
  pushButton(400, 505);
  oneMainTurn();
  EXPECT_EQ(script->turns(), 1) << "the loop ended by the close request alone";
  EXPECT_EQ(button(ButtonId::Quit).getWidth(), 0);
}

}  // namespace
