#include "../app/display.h"
#include "game.h"

int Game::playLoop(int demo) {
  hideCursor();
  pacer.restart();
  for (;;) {
    int result = updatePass(demo);
    if (result != -1) return result;
    // The wait comes just before the events, so that what they bring is
    // drawn at once by the next pass rather than a whole wait later.
    pacer.endTurn();
    result = handleEvents();
    if (result != -1) return result;
  }
}

int Game::playPass(int demo) {
  int result = updatePass(demo);
  if (result != -1) return result;
  return handleEvents();
}

int Game::updatePass(int demo) {
  tickShootingTime();
  refreshScreen();
  stepBalls();
  dropCapsules();
  catchCapsules();
  stepShots();
  if (checkLevelCleared() == 0) return 0;
  if (checkGameLost() == 0) return 0;
  if (demo == 1) {
    autopilot();
    ballsFollowPaddle();
  }
  return -1;
}

int Game::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        paddle.moveBy(event.motion.xrel);
        ballsFollowPaddle();
        break;
      case SDL_MOUSEBUTTONDOWN:
        launchBalls();
        fireShot();
        break;
      case SDL_KEYDOWN: {
        int result = handleKey(event.key.keysym.sym);
        if (result != -1) return result;
        break;
      }
      case SDL_QUIT:
        // The program ends: the cursor stays hidden, but the desktop gets
        // its mouse back.
        SDL_WM_GrabInput(SDL_GRAB_OFF);
        return 1;
      default: break;
    }
  }
  return -1;
}

int Game::handleKey(SDLKey key) {
  switch (key) {
    case SDLK_ESCAPE: leaveGame(); return 0;
    case SDLK_p: pauseGame(); return -1;
    case SDLK_n:
      // Cleared at the next pass's level test.
      bricksLeft = 0;
      return -1;
    default: return -1;
  }
}

double Game::autopilotTarget(double x, int w) {
  if (x >= 0 && x < 101) return x + w / 3;
  if (x >= 101 && x < 151) return x - w / 12;
  if (x >= 151 && x < FIELD_MIDDLE) return x - w / 6;
  if (x >= FIELD_MIDDLE && x < 455) return x + w / 6;
  if (x >= 455 && x < 505) return x + w / 12;
  return x - w / 3;
}

void Game::autopilot() {
  // Only ball 0 is watched; while it rests or is out the paddle stays put.
  if (balls[0].getState() != Moving) return;
  paddle.moveTo(autopilotTarget(balls[0].getX(), paddle.getWidth()));
}

void Game::leaveGame() {
  clearScreen();
  showCursor();
}

void Game::pauseGame() {
  showCursor();
  SDL_Rect source = {0, 0, 400, 200};
  SDL_Rect drawn = {100, 200, 400, 200};
  SDL_BlitSurface(picPause, &source, screen, &drawn);
  presentWhole(screen);
  bool resumed = false;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_p) {
        hideCursor();
        resumed = true;
      }
    }
    // As on the waiting screens, the pass that opened the pause ends the
    // turn in which it closes.
    if (resumed) break;
    pacer.endTurn();
  }
  SDL_FillRect(screen, &drawn, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
}

void Game::hideCursor() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_GrabInput(SDL_GRAB_ON);
}

void Game::showCursor() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}
