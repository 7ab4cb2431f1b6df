#include "menu_fixture.h"

namespace testsupport {

namespace {

const ButtonPlace PLACES[ButtonCount] = {
    {"NouveauJeu.bmp", "NouveauJeuSur.bmp", 250, 270, 300, 50},
    {"Demo.bmp", "DemoSur.bmp", 250, 340, 300, 50},
    {"Options.bmp", "OptionsSur.bmp", 250, 410, 300, 50},
    {"Quitter.bmp", "QuitterSur.bmp", 250, 480, 300, 50},
    {"Vie1.bmp", "Vie1Clique.bmp", 200, 150, 100, 40},
    {"Vie3.bmp", "Vie3Clique.bmp", 350, 150, 100, 40},
    {"Vie5.bmp", "Vie5Clique.bmp", 500, 150, 100, 40},
    {"Lent.bmp", "LentClique.bmp", 180, 300, 100, 40},
    {"Normal.bmp", "NormalClique.bmp", 330, 300, 100, 40},
    {"Rapide.bmp", "RapideClique.bmp", 480, 300, 100, 40},
    {"PleinEcran.bmp", "PleinEcranSur.bmp", 210, 450, 150, 40},
    {"Fenetre.bmp", "FenetreSur.bmp", 410, 450, 150, 40},
    {"Retour.bmp", "RetourSur.bmp", 250, 550, 300, 40},
};

void writeColour(TempWorkDir& dir, const std::string& name, int width, int height, Rgb colour) {
  dir.writeBmp(name, width, height, colour.r, colour.g, colour.b);
}

}  // namespace

const ButtonPlace& buttonPlace(int index) { return PLACES[index]; }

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

void pressOn(int index, Uint8 button) {
  pushButton(PLACES[index].x + 1, PLACES[index].y + 1, button);
}

void moveOnto(int index) {
  pushMotion(PLACES[index].x + PLACES[index].width / 2, PLACES[index].y + PLACES[index].height / 2);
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
    steps[done]();
  } else {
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
  menu = std::make_unique<Menu>();
  script = std::make_unique<TurnScript>(std::move(steps));
  menu->setPacer(script->pacer());
}

const SubMenu& MenuScreenTest::button(int index) const {
  // The fixture counts the buttons in the table's order.
  return menu->getButton(ButtonId(index));
}

Rgb MenuScreenTest::middleOf(int index) const {
  const ButtonPlace& place = PLACES[index];
  return at(place.x + place.width / 2, place.y + place.height / 2);
}

}  // namespace testsupport
