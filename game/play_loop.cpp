#include "../app/display.h"
#include "../app/window_events.h"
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

int Game::playLoop(bool demo) {
  hideCursor();
  pacer.restart();
  for (;;) {
    int result = updatePass(demo);
    if (result != -1) return result;
    // The wait comes just before the events, so that what they bring is
    // drawn at once by the next pass rather than a whole wait later.
    pacer.endTurn();
    result = handleEvents(demo);
    if (result != -1) return result;
  }
}

int Game::playPass(bool demo) {
  int result = updatePass(demo);
  if (result != -1) return result;
  return handleEvents(demo);
}

int Game::updatePass(bool demo) {
  tickShootingTime();
  countScoreUp();
  refreshScreen();
  stepBalls();
  dropCapsules();
  catchCapsules();
  stepShots();
  int cleared = checkLevelCleared();
  if (cleared != -1) return cleared;
  int lost = checkGameLost();
  if (lost != -1) return lost;
  if (demo) {
    autopilot();
    ballsFollowPaddle();
  }
  return -1;
}

int Game::handleEvents(bool demo) {
  Input input;
  while (nextInput(input)) {
    switch (input.kind) {
      case InputKind::Motion:
        paddle.moveBy(input.motion.xrel);
        ballsFollowPaddle();
        break;
      case InputKind::Press:
        launchBalls();
        fireShot();
        break;
      case InputKind::Key: {
        int result = handleKey(input.key);
        if (result != -1) return result;
        break;
      }
      case InputKind::Quit:
        // The program ends: the cursor stays hidden, but the desktop gets
        // its mouse back.
        SDL_WM_GrabInput(SDL_GRAB_OFF);
        return 1;
      case InputKind::FocusLost:
        // Play that no one sees would cost lives; the demonstration plays on.
        if (!demo) {
          int result = pauseGame();
          if (result != -1) return result;
        }
        break;
      case InputKind::Repaint:
      case InputKind::Other: break;
    }
  }
  return -1;
}

int Game::handleKey(SDLKey key) {
  switch (key) {
    case SDLK_ESCAPE: leaveGame(); return 0;
    case SDLK_p: return pauseGame();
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
  if (balls[0].getState() != BallState::Moving) return;
  paddle.moveTo(autopilotTarget(balls[0].getX(), paddle.getWidth()));
}

void Game::leaveGame() {
  clearScreen();
  showCursor();
}

int Game::pauseGame() {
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
    pacer.endTurn();
  }
  hideCursor();
  SDL_FillRect(screen, &drawn, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
  return -1;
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

int Game::closeFromWaiting() {
  showCursor();
  return 1;
}

void Game::hideCursor() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_GrabInput(SDL_GRAB_ON);
}

void Game::showCursor() {
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  SDL_ShowCursor(SDL_ENABLE);
}
