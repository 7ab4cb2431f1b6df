/*
 * Gives the menu tests a known screen and a way to drive it without waiting. One table of buttons
 * serves both for writing solid-colour pictures and for aiming presses and motions, so a test
 * names a button and not a point. The tests queue events before a loop starts; later ones come
 * from the script, which the pacer calls at the end of each turn. The pictures have to be on disk
 * before the menu is built.
 */
#include "menu_fixture.h"

#include <algorithm>
#include <iterator>

namespace testsupport {

namespace {

// The buttons' files and top-left corners as the menus' rules give them;
// the sizes are the test's own pictures'.
const ButtonPlace PLACES[BUTTON_COUNT] = {
    {ButtonId::NewGame, "NouveauJeu.bmp", "NouveauJeuSur.bmp", 250, 270, 300, 50},
    {ButtonId::Demo, "Demo.bmp", "DemoSur.bmp", 250, 340, 300, 50},
    {ButtonId::Options, "Options.bmp", "OptionsSur.bmp", 250, 410, 300, 50},
    {ButtonId::Quit, "Quitter.bmp", "QuitterSur.bmp", 250, 480, 300, 50},
    {ButtonId::Lives1, "Vie1.bmp", "Vie1Clique.bmp", 200, 150, 100, 40},
    {ButtonId::Lives3, "Vie3.bmp", "Vie3Clique.bmp", 350, 150, 100, 40},
    {ButtonId::Lives5, "Vie5.bmp", "Vie5Clique.bmp", 500, 150, 100, 40},
    {ButtonId::Slow, "Lent.bmp", "LentClique.bmp", 180, 300, 100, 40},
    {ButtonId::Normal, "Normal.bmp", "NormalClique.bmp", 330, 300, 100, 40},
    {ButtonId::Fast, "Rapide.bmp", "RapideClique.bmp", 480, 300, 100, 40},
    {ButtonId::FullScreen, "PleinEcran.bmp", "PleinEcranSur.bmp", 210, 450, 150, 40},
    {ButtonId::Windowed, "Fenetre.bmp", "FenetreSur.bmp", 410, 450, 150, 40},
    {ButtonId::Back, "Retour.bmp", "RetourSur.bmp", 250, 550, 300, 40},
};

void writeColour(TempWorkDir& dir, const std::string& name, int width, int height, Rgb colour) {
  dir.writeBmp(name, width, height, colour.r, colour.g, colour.b);
}

}  // namespace

const ButtonPlace& buttonPlace(ButtonId id) {
  const ButtonPlace* place = std::find_if(std::begin(PLACES), std::end(PLACES),
                                          [id](const ButtonPlace& row) { return row.id == id; });
  // The failure does not stop the test, so a reference must still be returned; the first row
  // stands in for the absent one.
  EXPECT_NE(place, std::end(PLACES)) << "no place for button " << int(id);
  return place == std::end(PLACES) ? PLACES[0] : *place;
}

std::vector<ButtonId> buttonsFrom(ButtonId first) {
  std::vector<ButtonId> ids;
  // Counts on the ids running without gaps up to BUTTON_COUNT - 1 in the menu's order.
  for (std::size_t i = std::size_t(first); i < BUTTON_COUNT; ++i) ids.push_back(ButtonId(i));
  return ids;
}

void writeMenuPictures(TempWorkDir& dir) {
  writeColour(dir, "FondMenu.jpg", 800, 600, BACKGROUND);
  writeColour(dir, "Titre.bmp", 400, 100, TITLE);
  writeColour(dir, "Difficulte.bmp", 200, 30, LABEL);
  writeColour(dir, "Vitesse.bmp", 200, 30, LABEL);
  writeColour(dir, "Affichage.bmp", 200, 30, LABEL);
  for (const ButtonPlace& place : PLACES) {
    writeColour(dir, place.normal, place.width, place.height, NORMAL);
    writeColour(dir, place.highlighted, place.width, place.height, HIGHLIGHTED);
  }
}

void pressOn(ButtonId id, Uint8 button) {
  const ButtonPlace& place = buttonPlace(id);
  // One pixel inwards because the edges themselves do not react: for Quit at (250, 480) the press
  // lands on (251, 481).
  pushButton(place.x + 1, place.y + 1, button);
}

void moveOnto(ButtonId id) {
  const ButtonPlace& place = buttonPlace(id);
  pushMotion(place.x + place.width / 2, place.y + place.height / 2);
}

TurnScript::TurnScript(std::vector<std::function<void()>> scriptSteps)
    : steps(std::move(scriptSteps)), done(0) {}

Pacer TurnScript::pacer() {
  // A clock that never moves: every turn is early, so the pacer hands each
  // turn's end to its sleep, which plays the script instead of waiting.
  return Pacer([] { return Uint32(0); }, [this](Uint32) { endOfTurn(); });
}

void TurnScript::endOfTurn() {
  if (done < int(steps.size())) {
    // The count is raised after the step, so turns() read inside the first step still gives 0.
    steps[done]();
  } else {
    // Comes again at each further turn. A main menu loop that ends on a close request still
    // finishes its turn, which leaves one more request in the queue for the caller to drain.
    pushQuit();
  }
  ++done;
}

MenuScreenTest::MenuScreenTest() { writeMenuPictures(dir); }

MenuScreenTest::~MenuScreenTest() {
  menu.reset();
  drainEvents();
}

void MenuScreenTest::buildMenu(std::vector<std::function<void()>> steps) {
  // Replacing the menu first destroys the old one while the script its pacer points into is still
  // alive.
  menu = std::make_unique<Menu>();
  script = std::make_unique<TurnScript>(std::move(steps));
  menu->setPacer(script->pacer());
}

const SubMenu& MenuScreenTest::button(ButtonId id) const { return menu->getButton(id); }

Rgb MenuScreenTest::middleOf(ButtonId id) const {
  const ButtonPlace& place = buttonPlace(id);
  return at(place.x + place.width / 2, place.y + place.height / 2);
}

}  // namespace testsupport
