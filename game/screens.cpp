#include "../base/display.h"
#include "../base/pointer.h"
#include "../base/screen_saver.h"
#include "../base/window_events.h"
#include "game.h"

namespace {

// The pause picture is 400 x 200, centred in the square of the screen's
// height at its left: the field and its borders, 3 pixels short of the
// field's own middle.
constexpr int PAUSE_WIDTH = 400;
constexpr int PAUSE_HEIGHT = 200;
constexpr int PAUSE_X = (SCREEN_HEIGHT - PAUSE_WIDTH) / 2;
constexpr int PAUSE_Y = (SCREEN_HEIGHT - PAUSE_HEIGHT) / 2;

}  // namespace

Outcome Game::checkLevelCleared() {
  // Zero or less: N and a ball's hit in the same pass take the count to -1,
  // and that level is cleared all the same.
  if (bricksLeft > 0) return Outcome::GoOn;
  if (level > LEVEL_COUNT - 2) return showVictory();
  ++level;
  resetForNextLevel();
  setUpLevel();
  linkObjects();
  return showNextLevel();
}

Outcome Game::checkGameLost() {
  if (lives <= 0) return showDefeat();
  return Outcome::GoOn;
}

void Game::resetForNextLevel() {
  clearScreen();
  paddle.reset();
  balls[0].putOnPaddle();
  for (int index = 1; index < BALL_COUNT; ++index) balls[index].setState(BallState::Out);
  ballsInPlay = 1;
  ballSpeed = SPEED_STEP_NORMAL * speedFactor;
  stopShooting();
}

Outcome Game::showNextLevel() {
  if (waitScreen(picNextLevel, SDLK_SPACE) == Outcome::Quit) return Outcome::Quit;
  clearScreen();
  return Outcome::GoOn;
}

Outcome Game::showVictory() {
  if (waitScreen(picVictory, SDLK_ESCAPE) == Outcome::Quit) return Outcome::Quit;
  leaveGame();
  return Outcome::BackToMenu;
}

Outcome Game::showDefeat() {
  if (waitScreen(picDefeat, SDLK_ESCAPE) == Outcome::Quit) return Outcome::Quit;
  leaveGame();
  return Outcome::BackToMenu;
}

Outcome Game::waitScreen(SDL_Surface* picture, SDLKey key) {
  ScreenSaverAtWork waiting;
  forgetDrawnFrame();
  for (;;) {
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    presentWhole(screen);
    bool seen = false;
    bool closed = false;
    Input input;
    // A close request ends the program, even after the key in the same
    // turn; everything else is taken and dropped.
    while (nextInput(input)) {
      if (input.kind == InputKind::Quit) closed = true;
      if (input.kind == InputKind::Key && input.key == key) seen = true;
    }
    if (closed) return closeFromWaiting();
    // The turn that sees the key does not wait: the pass it returns to ends
    // that turn itself.
    if (seen) return Outcome::GoOn;
    pacer.endStillTurn();
  }
}

Outcome Game::pauseGame() {
  ScreenSaverAtWork waiting;
  forgetDrawnFrame();
  showCursor();
  SDL_Rect source = {0, 0, PAUSE_WIDTH, PAUSE_HEIGHT};
  SDL_Rect drawn = {PAUSE_X, PAUSE_Y, PAUSE_WIDTH, PAUSE_HEIGHT};
  SDL_BlitSurface(picPause, &source, screen, &drawn);
  presentWhole(screen);
  for (;;) {
    PauseInput input = takePauseEvents();
    if (input == PauseInput::Close) return closeFromWaiting();
    // As on the waiting screens, the pass that opened the pause ends the
    // turn in which it closes.
    if (input == PauseInput::Resume) break;
    // The only push of the pause is the one the window asks for.
    if (input == PauseInput::Repaint) presentWhole(screen);
    pacer.endStillTurn();
  }
  hideCursor();
  SDL_FillRect(screen, &drawn, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
  return Outcome::GoOn;
}

// Every queued event is taken; a close request wins over P, P over a repaint.
Game::PauseInput Game::takePauseEvents() {
  PauseInput taken = PauseInput::None;
  Input input;
  while (nextInput(input)) {
    if (input.kind == InputKind::Quit) {
      taken = PauseInput::Close;
    } else if (input.kind == InputKind::Key && input.key == SDLK_p) {
      if (taken != PauseInput::Close) taken = PauseInput::Resume;
    } else if (input.kind == InputKind::Repaint && taken == PauseInput::None) {
      taken = PauseInput::Repaint;
    }
  }
  return taken;
}

Outcome Game::closeFromWaiting() {
  showCursor();
  return Outcome::Quit;
}

void Game::leaveGame() {
  clearScreen();
  showCursor();
}

void Game::hideCursor() { takePointer(); }

void Game::showCursor() { givePointerBack(); }
