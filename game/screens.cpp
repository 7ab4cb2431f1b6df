#include "../app/display.h"
#include "../app/window_events.h"
#include "game.h"

int Game::checkLevelCleared() {
  // Zero or less: N and a ball's hit in the same pass take the count to -1,
  // and that level is cleared all the same.
  if (bricksLeft > 0) return -1;
  if (level > LEVEL_COUNT - 2) return showVictory();
  ++level;
  resetForNextLevel();
  setUpLevel();
  linkObjects();
  return showNextLevel();
}

int Game::checkGameLost() {
  if (lives <= 0) return showDefeat();
  return -1;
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

int Game::showNextLevel() {
  if (waitScreen(picNextLevel, SDLK_SPACE) == 1) return 1;
  clearScreen();
  return -1;
}

int Game::showVictory() {
  if (waitScreen(picVictory, SDLK_ESCAPE) == 1) return 1;
  leaveGame();
  return 0;
}

int Game::showDefeat() {
  if (waitScreen(picDefeat, SDLK_ESCAPE) == 1) return 1;
  leaveGame();
  return 0;
}

int Game::waitScreen(SDL_Surface* picture, SDLKey key) {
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
    if (seen) return -1;
    pacer.endTurn();
  }
}
