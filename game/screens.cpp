#include "../app/display.h"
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
  showNextLevel();
  return -1;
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

void Game::showNextLevel() {
  waitScreen(picNextLevel, SDLK_SPACE);
  clearScreen();
}

int Game::showVictory() {
  waitScreen(picVictory, SDLK_ESCAPE);
  leaveGame();
  return 0;
}

int Game::showDefeat() {
  waitScreen(picDefeat, SDLK_ESCAPE);
  leaveGame();
  return 0;
}

void Game::waitScreen(SDL_Surface* picture, SDLKey key) {
  for (;;) {
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    presentWhole(screen);
    bool seen = false;
    SDL_Event event;
    // Everything else, the close request included, is taken and dropped.
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == key) seen = true;
    }
    // The turn that sees the key does not wait: the pass it returns to ends
    // that turn itself.
    if (seen) return;
    pacer.endTurn();
  }
}
