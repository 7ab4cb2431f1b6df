#include "menu.h"

#include <iostream>

#include "../app/constants.h"
#include "../app/display.h"
#include "../app/loaders.h"
#include "../game/game.h"

namespace {

// After every action the pointer goes above the column of buttons, so that
// no button is under it when the menu comes back.
constexpr int POINTER_REST_X = 400;
constexpr int POINTER_REST_Y = 200;

SDL_Surface* loadLabel(const char* path, const char* message) {
  SDL_Surface* picture = loadKeyedBmp(path, 0, 0, 0);
  if (picture == nullptr) std::cout << message << std::endl;
  return picture;
}

// A rectangle at a place, holding the picture's size (0 x 0 without one).
SDL_Rect placeOf(const SDL_Surface* picture, int x, int y) {
  SDL_Rect rect = {Sint16(x), Sint16(y), 0, 0};
  if (picture != nullptr) {
    rect.w = Uint16(picture->w);
    rect.h = Uint16(picture->h);
  }
  return rect;
}

// Blits a whole picture with its top-left corner at the rectangle's corner.
void blitAt(SDL_Surface* picture, const SDL_Rect& rect, SDL_Surface* screen, const char* message) {
  SDL_Rect place = rect;
  if (SDL_UpperBlit(picture, nullptr, screen, &place) < 0) std::cout << message << std::endl;
}

void blitBackground(SDL_Surface* picture, SDL_Surface* screen) {
  if (SDL_UpperBlit(picture, nullptr, screen, nullptr) < 0) {
    std::cout << "Problème de dans l'affichage image fond" << std::endl;
  }
}

}  // namespace

Menu::Menu()
    : picBackground(nullptr),
      picTitle(nullptr),
      picDifficultyLabel(nullptr),
      picSpeedLabel(nullptr),
      picDisplayLabel(nullptr),
      titleRect(),
      difficultyLabelRect(),
      speedLabelRect(),
      displayLabelRect(),
      newGameButton(nullptr),
      demoButton(nullptr),
      optionsButton(nullptr),
      quitButton(nullptr),
      lives1Button(nullptr),
      lives3Button(nullptr),
      lives5Button(nullptr),
      slowButton(nullptr),
      normalButton(nullptr),
      fastButton(nullptr),
      fullScreenButton(nullptr),
      windowedButton(nullptr),
      backButton(nullptr),
      lives(0),
      speedFactor(0.0),
      displayMode(0),
      pacer(),
      screenChanged(true),
      drawnNotShown(true) {
  lives = 3;
  speedFactor = FACTOR_NORMAL;
  displayMode = 0;  // the program starts in full screen
  picBackground = loadJpeg("./images/FondMenu.jpg");
  if (picBackground == nullptr) std::cout << "Pbm dans le chargement d'image fond" << std::endl;
  loadLabelPictures();
  placePictures();
  createMainButtons();
  createOptionButtons();
}

Menu::~Menu() {
  SDL_FreeSurface(picBackground);
  SDL_FreeSurface(picTitle);
  SDL_FreeSurface(picDifficultyLabel);
  SDL_FreeSurface(picSpeedLabel);
  SDL_FreeSurface(picDisplayLabel);
  for (SubMenu* button : {newGameButton, demoButton, optionsButton, quitButton, lives1Button,
                          lives3Button, lives5Button, slowButton, normalButton, fastButton,
                          fullScreenButton, windowedButton, backButton}) {
    delete button;
  }
}

void Menu::loadLabelPictures() {
  picTitle = loadLabel("./images/Titre.bmp", "Pbm dans le chargement d'image t ");
  picDifficultyLabel = loadLabel("./images/Difficulte.bmp", "Pbm dans le chargement d'image t1");
  picSpeedLabel = loadLabel("./images/Vitesse.bmp", "Pbm dans le chargement d'image t2");
  picDisplayLabel = loadLabel("./images/Affichage.bmp", "Pbm dans le chargement d'image t3");
}

void Menu::placePictures() {
  titleRect = placeOf(picTitle, 72, 50);
  difficultyLabelRect = placeOf(picDifficultyLabel, 100, 100);
  speedLabelRect = placeOf(picSpeedLabel, 100, 250);
  displayLabelRect = placeOf(picDisplayLabel, 100, 400);
}

void Menu::createMainButtons() {
  newGameButton = new SubMenu("./images/NouveauJeu.bmp", "./images/NouveauJeuSur.bmp");
  demoButton = new SubMenu("./images/Demo.bmp", "./images/DemoSur.bmp");
  optionsButton = new SubMenu("./images/Options.bmp", "./images/OptionsSur.bmp");
  quitButton = new SubMenu("./images/Quitter.bmp", "./images/QuitterSur.bmp");
  newGameButton->setPosition(250, 270);
  demoButton->setPosition(250, 340);
  optionsButton->setPosition(250, 410);
  quitButton->setPosition(250, 480);
}

void Menu::createOptionButtons() {
  lives1Button = new SubMenu("./images/Vie1.bmp", "./images/Vie1Clique.bmp");
  lives3Button = new SubMenu("./images/Vie3.bmp", "./images/Vie3Clique.bmp");
  lives5Button = new SubMenu("./images/Vie5.bmp", "./images/Vie5Clique.bmp");
  slowButton = new SubMenu("./images/Lent.bmp", "./images/LentClique.bmp");
  normalButton = new SubMenu("./images/Normal.bmp", "./images/NormalClique.bmp");
  fastButton = new SubMenu("./images/Rapide.bmp", "./images/RapideClique.bmp");
  fullScreenButton = new SubMenu("./images/PleinEcran.bmp", "./images/PleinEcranSur.bmp");
  windowedButton = new SubMenu("./images/Fenetre.bmp", "./images/FenetreSur.bmp");
  backButton = new SubMenu("./images/Retour.bmp", "./images/RetourSur.bmp");
  lives1Button->setPosition(200, 150);
  lives3Button->setPosition(350, 150);
  lives5Button->setPosition(500, 150);
  slowButton->setPosition(180, 300);
  normalButton->setPosition(330, 300);
  fastButton->setPosition(480, 300);
  fullScreenButton->setPosition(210, 450);
  windowedButton->setPosition(410, 450);
  backButton->setPosition(250, 550);
  lives3Button->setHighlighted();
  normalButton->setHighlighted();
  fullScreenButton->setHighlighted();
}

void Menu::fitPicturesTo(const SDL_Surface* screen) {
  for (SDL_Surface** picture :
       {&picBackground, &picTitle, &picDifficultyLabel, &picSpeedLabel, &picDisplayLabel}) {
    *picture = inFormatOf(*picture, screen);
  }
  for (SubMenu* button : {newGameButton, demoButton, optionsButton, quitButton, lives1Button,
                          lives3Button, lives5Button, slowButton, normalButton, fastButton,
                          fullScreenButton, windowedButton, backButton}) {
    button->fitTo(screen);
  }
}

// ---- Main menu ----

void Menu::runMainMenu(SDL_Surface* screen) {
  fitPicturesTo(screen);
  pacer.restart();
  int quit = 0;
  // The flag is looked at only here, once the queue is empty: with several
  // presses queued in one turn, the last action that assigns it decides.
  screenChanged = true;
  while (quit == 0) {
    refreshIfChanged(screen, &Menu::drawMainMenu);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleMainEvent(screen, event, quit);
    pacer.endTurn();
  }
}

// A still screen is neither redrawn nor pushed. A turn after a change shows
// what the previous turn drew and redraws; the turn after it shows that.
void Menu::refreshIfChanged(SDL_Surface* screen, void (Menu::*draw)(SDL_Surface*) const) {
  if (!screenChanged && !drawnNotShown) return;
  presentWhole(screen);
  drawnNotShown = screenChanged;
  if (screenChanged) (this->*draw)(screen);
  screenChanged = false;
}

void Menu::drawMainMenu(SDL_Surface* screen) const {
  blitBackground(picBackground, screen);
  blitAt(picTitle, titleRect, screen, "Problème de dans l'affichage image titre");
  newGameButton->draw(screen);
  demoButton->draw(screen);
  optionsButton->draw(screen);
  quitButton->draw(screen);
}

void Menu::handleMainEvent(SDL_Surface* screen, const SDL_Event& event, int& quit) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      screenChanged = true;
      handleMainPress(screen, event.button, quit);
      break;
    case SDL_MOUSEMOTION:
      for (SubMenu* button : {newGameButton, demoButton, optionsButton, quitButton}) {
        if (button->trackMouse(screen, event.motion.x, event.motion.y)) screenChanged = true;
      }
      break;
    case SDL_QUIT: quit = 1; break;
    default:  // keys included: the main menu answers only the mouse
      break;
  }
}

void Menu::handleMainPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press, int& quit) {
  if (newGameButton->isClicked(press)) {
    playGame(screen, 0, quit);
  } else if (demoButton->isClicked(press)) {
    playGame(screen, 1, quit);
  } else if (optionsButton->isClicked(press)) {
    quit = runOptions(screen);
    SDL_WarpMouse(POINTER_REST_X, POINTER_REST_Y);
  } else if (quitButton->isClicked(press)) {
    quit = 1;
    SDL_WarpMouse(POINTER_REST_X, POINTER_REST_Y);
  }
}

void Menu::playGame(SDL_Surface* screen, int demo, int& quit) {
  Game game(screen, lives, speedFactor);
  game.setPacer(pacer);
  quit = game.run(demo);
  SDL_WarpMouse(POINTER_REST_X, POINTER_REST_Y);
}

// ---- Options screen ----

int Menu::runOptions(SDL_Surface* screen) {
  fitPicturesTo(screen);
  pacer.restart();
  screenChanged = true;
  for (;;) {
    refreshIfChanged(screen, &Menu::drawOptions);
    // A return leaves the rest of the queue to the main menu.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      int result = handleOptionsEvent(screen, event);
      if (result >= 0) return result;
    }
    pacer.endTurn();
  }
}

void Menu::drawOptions(SDL_Surface* screen) const {
  blitBackground(picBackground, screen);
  blitAt(picDifficultyLabel, difficultyLabelRect, screen, "Problème de dans l'affichage image t1");
  blitAt(picSpeedLabel, speedLabelRect, screen, "Problème de dans l'affichage image t2 ");
  blitAt(picDisplayLabel, displayLabelRect, screen, "Problème de dans l'affichage_image t3");
  for (const SubMenu* button : {lives1Button, lives3Button, lives5Button, slowButton, normalButton,
                                fastButton, fullScreenButton, windowedButton, backButton}) {
    button->draw(screen);
  }
}

int Menu::handleOptionsEvent(SDL_Surface* screen, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // The other buttons' highlights mark the chosen values, not the pointer.
      if (backButton->trackMouse(screen, event.motion.x, event.motion.y)) screenChanged = true;
      return -1;
    case SDL_KEYDOWN: return event.key.keysym.sym == SDLK_ESCAPE ? 0 : -1;
    case SDL_QUIT: return 1;
    case SDL_MOUSEBUTTONDOWN: screenChanged = true; return handleOptionsPress(screen, event.button);
    default: return -1;
  }
}

int Menu::handleOptionsPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press) {
  if (lives1Button->isClicked(press)) {
    chooseLives(lives1Button, 1);
  } else if (lives3Button->isClicked(press)) {
    chooseLives(lives3Button, 3);
  } else if (lives5Button->isClicked(press)) {
    chooseLives(lives5Button, 5);
  } else if (slowButton->isClicked(press)) {
    chooseSpeed(slowButton, FACTOR_SLOW);
  } else if (normalButton->isClicked(press)) {
    chooseSpeed(normalButton, FACTOR_NORMAL);
  } else if (fastButton->isClicked(press)) {
    chooseSpeed(fastButton, FACTOR_FAST);
  } else if (fullScreenButton->isClicked(press)) {
    chooseDisplay(screen, 0);
  } else if (windowedButton->isClicked(press)) {
    chooseDisplay(screen, 1);
  } else if (backButton->isClicked(press)) {
    return 0;
  }
  return -1;
}

void Menu::chooseLives(SubMenu* chosen, int value) {
  for (SubMenu* button : {lives1Button, lives3Button, lives5Button}) {
    if (button != chosen) button->setNormal();
  }
  chosen->setHighlighted();
  lives = value;
}

void Menu::chooseSpeed(SubMenu* chosen, double value) {
  for (SubMenu* button : {slowButton, normalButton, fastButton}) {
    if (button != chosen) button->setNormal();
  }
  chosen->setHighlighted();
  speedFactor = value;
}

// The switch is a toggle, so it is made only when the chosen mode differs
// from the one the display is in; whether the platform managed it is not
// known, and the setting follows the choice regardless.
void Menu::chooseDisplay(SDL_Surface* screen, int mode) {
  if (displayMode == mode) return;
  displayMode = mode;
  SubMenu* chosen = mode == 0 ? fullScreenButton : windowedButton;
  SubMenu* other = mode == 0 ? windowedButton : fullScreenButton;
  other->setNormal();
  chosen->setHighlighted();
  SDL_WM_ToggleFullScreen(screen);
  forgetPresented();
}
