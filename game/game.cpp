/*
 * Builds a match, starts it and takes it down again. The constructor prepares the level, links the
 * objects, loads the pictures and blackens the screen, so that run has only to put the first ball
 * in play and enter the loop. Balls, shots, bricks and capsules work on the game's own counters
 * and paddle through the addresses linkObjects gives them.
 */
#include "game.h"

#include <iostream>

#include "../base/display.h"
#include "../base/loaders.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/grids.h"

// ballSpeed is declared before speedFactor and so is initialised first: it must be worked out from
// the parameter, not from the member. The picture pointers must start null because loadPictures
// frees them before loading.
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
      shootingOn(false),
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
      pacer(),
      pushLeftOut(false) {
  // The level comes before the links, since linkObjects goes through the bricks and capsules in
  // the grids and calls each one.
  setUpLevel();
  linkObjects();
  loadPictures();
  clearScreen();
}

Game::~Game() {
  freePictures();
  freeLevel();
}

Outcome Game::run(bool demo) {
  start();
  return playLoop(demo);
}

void Game::start() {
  std::cout << "Le jeu est lancé" << std::endl;
  addBall();
}

// The addresses passed on are those of this game's members, so they hold only while the game lives
// and stays where it is; its copying is deleted.
void Game::linkObjects() {
  for (Ball& ball : balls) {
    ball.link(&paddle, &ballSpeed, LivesCounter{&lives}, BallsInPlayCounter{&ballsInPlay});
  }
  for (Shot& shot : shots) shot.link(&paddle, &shotsInFlight);
  for (Brick* brick : brickGrid) brick->link(ScoreCounter{&score}, BricksLeftCounter{&bricksLeft});
  for (Capsule* capsule : capsuleGrid) capsule->link(&paddle);
}

// `index` must be from 0 to BALL_COUNT - 1, that is 0 to 4.
void Game::placeBall(int index, double x, double y, int a, int b) {
  Ball& ball = balls[index];
  ball.setState(BallState::Moving);
  ball.setDirection(a, b);
  ball.setPosition(x, y);
}

namespace {

const Uint8 WHITE = 255;
const Uint8 BLACK = 0;

// A missing picture is reported and left null; the game runs without it.
SDL_Surface* reported(SDL_Surface* picture) {
  if (picture == nullptr) std::cout << "Pbm dans le chargement d'image" << std::endl;
  return picture;
}

// One value serves for red, green and blue: 255 keys out white, 0 black.
SDL_Surface* keyedBmp(const char* path, Uint8 key) {
  return reported(loadKeyedBmp(path, key, key, key));
}

SDL_Surface* jpeg(const char* path) { return reported(loadJpeg(path)); }

}  // namespace

void Game::loadPictures() {
  // Lets a second call replace the pictures without leaking the first set. On the first call all
  // the pointers are null, which SDL_FreeSurface ignores.
  freePictures();
  picBricks = inFormatOf(jpeg("./images/Brique.jpg"), screen);
  picPaddle = inFormatOf(keyedBmp("./images/Raquette.bmp", WHITE), screen);
  picBall = inFormatOf(keyedBmp("./images/Balle.bmp", WHITE), screen);
  picShootingPaddle = inFormatOf(keyedBmp("./images/RaquetteTir.bmp", WHITE), screen);
  picShot = inFormatOf(keyedBmp("./images/Tir.bmp", WHITE), screen);
  // The digits are keyed on black, unlike the other keyed pictures, which use white.
  picDigits = inFormatOf(keyedBmp("./images/Score.bmp", BLACK), screen);
  picInfoPanel = inFormatOf(jpeg("./images/FondInfos.jpg"), screen);
  picBonus = inFormatOf(jpeg("./images/Bonus.jpg"), screen);
  picMalus = inFormatOf(jpeg("./images/Malus.jpg"), screen);
  picVictory = inFormatOf(jpeg("./images/Gagne.jpg"), screen);
  picDefeat = inFormatOf(jpeg("./images/Perdu.jpg"), screen);
  picNextLevel = inFormatOf(jpeg("./images/PassageNiveau.jpg"), screen);
  picBorderLeft = inFormatOf(keyedBmp("./images/BordureGauche.bmp", WHITE), screen);
  picBorderRight = inFormatOf(keyedBmp("./images/BordureDroite.bmp", WHITE), screen);
  picBorderMiddle = inFormatOf(keyedBmp("./images/BordureMilieu.bmp", WHITE), screen);
  picBorderTop = inFormatOf(keyedBmp("./images/BordureHaut.bmp", WHITE), screen);
  picBorderBottom = inFormatOf(keyedBmp("./images/BordureBas.bmp", WHITE), screen);
  picPause = inFormatOf(jpeg("./images/Pause.jpg"), screen);
  std::cout << "Chargement des images du jeu effectué." << std::endl;
}

void Game::freePictures() {
  // Holds the addresses of the pointers, not their values, so that the loop can also null the
  // members and a repeated call frees nothing twice. A picture added to the class must be listed
  // here too.
  SDL_Surface** pictures[] = {&picBricks,    &picPaddle,         &picBall,        &picDigits,
                              &picInfoPanel, &picBorderLeft,     &picBorderRight, &picBorderMiddle,
                              &picBorderTop, &picBorderBottom,   &picBonus,       &picMalus,
                              &picShot,      &picShootingPaddle, &picDefeat,      &picVictory,
                              &picNextLevel, &picPause};
  for (SDL_Surface** picture : pictures) {
    SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
}

void Game::clearScreen() {
  // The black fill wipes out the frame that drawnFrame describes, so the next pass may not draw
  // just the differences from it.
  forgetDrawnFrame();
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
}
