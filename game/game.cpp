/*
 * Builds a match, holds its pictures and starts play. The constructor sets up the level, links the
 * objects to the match's counters, loads the pictures and blanks the display; run then adds the
 * first ball and hands over to the play loop. The balls, shots, bricks and capsules are given
 * addresses of this Game's own members, so it must stay in place while they are in use. One table
 * of member pointers drives both the loading and the freeing of the pictures.
 */
#include "game.h"

#include <iterator>

#include "../base/loaders.h"
#include "../base/message_table.h"
#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/grids.h"
#include "../screen/screen.h"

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
      pacer() {
  // The level comes first because linkObjects goes through the bricks and capsules in the grids.
  setUpLevel();
  linkObjects();
  loadPictures();
  clearScreen();
}

Game::~Game() {
  // The display surface is not in the picture table, so freePictures leaves it alone.
  freePictures();
  freeLevel();
}

Outcome Game::run(bool demo) {
  start();
  return playLoop(demo);
}

void Game::start() {
  say(Message::GameStarted);
  addBall();
}

// Sharing addresses lets an object change a counter with no call back into Game. Each grid pointer
// is followed without a test, so every cell must hold an object, even an empty one.
void Game::linkObjects() {
  for (Ball& ball : balls) {
    // All the balls get the address of the same ballSpeed, so one change to it reaches them all.
    ball.link(&paddle, &ballSpeed, LivesCounter{&lives}, BallsInPlayCounter{&ballsInPlay});
  }
  for (Shot& shot : shots) shot.link(&paddle, &shotsInFlight);
  for (Brick* brick : brickGrid) brick->link(ScoreCounter{&score}, BricksLeftCounter{&bricksLeft});
  for (Capsule* capsule : capsuleGrid) capsule->link(&paddle);
}

void Game::placeBall(int index, double x, double y, int a, int b) {
  // The index must lie between 0 and BALL_COUNT - 1, which is 4.
  Ball& ball = balls[index];
  ball.setState(BallState::Moving);
  ball.setDirection(a, b);
  ball.setPosition(x, y);
}

namespace {

// A missing picture is reported and left null; the game runs without it.
SDL_Surface* reported(SDL_Surface* picture) {
  if (picture == nullptr) say(Message::GamePictureMissing);
  return picture;
}

}  // namespace

// The eighteen pictures of a game, in the order they are read (a missing
// one is reported in this order). A BMP's key colour is transparent; white
// for all but the digits, whose strip is drawn on black.
const Game::Picture Game::PICTURES[] = {
    {&Game::picBricks, "./images/Brique.jpg", PictureFormat::Jpeg, 0},
    {&Game::picPaddle, "./images/Raquette.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picBall, "./images/Balle.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picShootingPaddle, "./images/RaquetteTir.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picShot, "./images/Tir.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picDigits, "./images/Score.bmp", PictureFormat::KeyedBmp, 0},
    {&Game::picInfoPanel, "./images/FondInfos.jpg", PictureFormat::Jpeg, 0},
    {&Game::picBonus, "./images/Bonus.jpg", PictureFormat::Jpeg, 0},
    {&Game::picMalus, "./images/Malus.jpg", PictureFormat::Jpeg, 0},
    {&Game::picVictory, "./images/Gagne.jpg", PictureFormat::Jpeg, 0},
    {&Game::picDefeat, "./images/Perdu.jpg", PictureFormat::Jpeg, 0},
    {&Game::picNextLevel, "./images/PassageNiveau.jpg", PictureFormat::Jpeg, 0},
    {&Game::picBorderLeft, "./images/BordureGauche.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picBorderRight, "./images/BordureDroite.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picBorderMiddle, "./images/BordureMilieu.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picBorderTop, "./images/BordureHaut.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picBorderBottom, "./images/BordureBas.bmp", PictureFormat::KeyedBmp, 255},
    {&Game::picPause, "./images/Pause.jpg", PictureFormat::Jpeg, 0},
};
void Game::loadPictures() {
  static_assert(std::size(PICTURES) == GAME_PICTURE_COUNT, "every picture has its row");
  // Lets the pictures be loaded again without leaking the earlier ones. On the first call the
  // members are still null, which SDL_FreeSurface accepts.
  freePictures();
  for (const Picture& picture : PICTURES) {
    // The one key byte serves as red, green and blue: 255 makes white and 0 black. A Jpeg row's
    // key is not read.
    SDL_Surface* read = picture.format == PictureFormat::Jpeg
                            ? loadJpeg(picture.path)
                            : loadKeyedBmp(picture.path, picture.key, picture.key, picture.key);
    // The row's member pointer selects the field to fill, and the surface put there is the one
    // freePictures will free.
    this->*picture.member = inFormatOf(reported(read), screen);
  }
  say(Message::GamePicturesLoaded);
}

void Game::freePictures() {
  // Goes by the same table as the loading, so a new row is freed with no change here.
  for (const Picture& picture : PICTURES) {
    SDL_FreeSurface(this->*picture.member);
    // Without the null, a second call would free the same surface twice.
    this->*picture.member = nullptr;
  }
}

void Game::clearScreen() {
  // A null rectangle means the whole surface.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
}
