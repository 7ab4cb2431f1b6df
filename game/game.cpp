#include "game.h"

#include <iostream>

#include "../app/loaders.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/grids.h"

Game::Game(SDL_Surface* display, int startLives, double factor)
    : ballSpeed(SPEED_STEP_NORMAL * factor),
      speedFactor(factor),
      score(0),
      shownScore(0),
      ballsInPlay(0),
      lives(startLives),
      level(0),
      bricksLeft(0),
      shotsInFlight(0),
      shootingOn(0),
      shootingTimer(0),
      levels(),
      paddle(),
      balls(),
      shots(),
      screen(display),
      picBricks(nullptr),
      picPaddle(nullptr),
      picBall(nullptr),
      picDigits(nullptr),
      picInfoPanel(nullptr),
      picBorderLeft(nullptr),
      picBorderRight(nullptr),
      picBorderMiddle(nullptr),
      picBorderTop(nullptr),
      picBorderBottom(nullptr),
      picBonus(nullptr),
      picMalus(nullptr),
      picShot(nullptr),
      picShootingPaddle(nullptr),
      picDefeat(nullptr),
      picVictory(nullptr),
      picNextLevel(nullptr),
      picPause(nullptr),
      pacer() {
  setUpLevel();
  linkObjects();
  loadPictures();
  clearScreen();
}

Game::~Game() {
  freePictures();
  freeLevel();
}

int Game::run(int demo) {
  start();
  return playLoop(demo);
}

void Game::start() {
  std::cout << "Le jeu est lancé" << std::endl;
  addBall();
}

void Game::linkObjects() {
  for (Ball& ball : balls) ball.link(&paddle, &ballSpeed, &lives, &ballsInPlay);
  for (Shot& shot : shots) shot.link(&paddle, &shotsInFlight);
  for (Brick* brick : brickGrid) brick->link(&score, &bricksLeft);
  for (Capsule* capsule : capsuleGrid) capsule->link(&paddle);
}

namespace {

const Uint8 WHITE = 255;
const Uint8 BLACK = 0;

// A missing picture is reported and left null; the game runs without it.
SDL_Surface* reported(SDL_Surface* picture) {
  if (picture == nullptr) std::cout << "Pbm dans le chargement d'image" << std::endl;
  return picture;
}

SDL_Surface* keyedBmp(const char* path, Uint8 key) {
  return reported(loadKeyedBmp(path, key, key, key));
}

SDL_Surface* jpeg(const char* path) { return reported(loadJpeg(path)); }

}  // namespace

void Game::loadPictures() {
  freePictures();
  picBricks = jpeg("./images/Brique.jpg");
  picPaddle = keyedBmp("./images/Raquette.bmp", WHITE);
  picBall = keyedBmp("./images/Balle.bmp", WHITE);
  picShootingPaddle = keyedBmp("./images/RaquetteTir.bmp", WHITE);
  picShot = keyedBmp("./images/Tir.bmp", WHITE);
  picDigits = keyedBmp("./images/Score.bmp", BLACK);
  picInfoPanel = jpeg("./images/FondInfos.jpg");
  picBonus = jpeg("./images/Bonus.jpg");
  picMalus = jpeg("./images/Malus.jpg");
  picVictory = jpeg("./images/Gagne.jpg");
  picDefeat = jpeg("./images/Perdu.jpg");
  picNextLevel = jpeg("./images/PassageNiveau.jpg");
  picBorderLeft = keyedBmp("./images/BordureGauche.bmp", WHITE);
  picBorderRight = keyedBmp("./images/BordureDroite.bmp", WHITE);
  picBorderMiddle = keyedBmp("./images/BordureMilieu.bmp", WHITE);
  picBorderTop = keyedBmp("./images/BordureHaut.bmp", WHITE);
  picBorderBottom = keyedBmp("./images/BordureBas.bmp", WHITE);
  picPause = jpeg("./images/Pause.jpg");
  std::cout << "Chargement des images du jeu effectué." << std::endl;
}

void Game::freePictures() {
  SDL_Surface** pictures[] = {
      &picBricks,    &picPaddle,       &picBall,         &picDigits,     &picInfoPanel,
      &picBorderLeft, &picBorderRight, &picBorderMiddle, &picBorderTop,  &picBorderBottom,
      &picBonus,     &picMalus,        &picShot,         &picShootingPaddle, &picDefeat,
      &picVictory,   &picNextLevel,    &picPause};
  for (SDL_Surface** picture : pictures) {
    SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
}

void Game::clearScreen() {
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}
