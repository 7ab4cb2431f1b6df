#include "../app/window_events.h"
#include "game.h"

Outcome Game::playLoop(bool demo) {
  hideCursor();
  pacer.restart();
  for (;;) {
    Outcome outcome = updatePass(demo);
    if (outcome != Outcome::GoOn) return outcome;
    // The wait comes just before the events, so that what they bring is
    // drawn at once by the next pass rather than a whole wait later.
    pacer.endTurn();
    outcome = handleEvents(demo);
    if (outcome != Outcome::GoOn) return outcome;
  }
}

Outcome Game::playPass(bool demo) {
  Outcome outcome = updatePass(demo);
  if (outcome != Outcome::GoOn) return outcome;
  return handleEvents(demo);
}

Outcome Game::updatePass(bool demo) {
  tickShootingTime();
  countScoreUp();
  refreshScreen();
  stepBalls();
  dropCapsules();
  catchCapsules();
  stepShots();
  Outcome cleared = checkLevelCleared();
  if (cleared != Outcome::GoOn) return cleared;
  Outcome lost = checkGameLost();
  if (lost != Outcome::GoOn) return lost;
  if (demo) {
    autopilot();
    ballsFollowPaddle();
  }
  return Outcome::GoOn;
}

Outcome Game::handleEvents(bool demo) {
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
        Outcome outcome = handleKey(event.key.keysym.sym);
        if (outcome != Outcome::GoOn) return outcome;
        break;
      }
      case SDL_QUIT:
        // The program ends: the cursor stays hidden, but the desktop gets
        // its mouse back.
        SDL_WM_GrabInput(SDL_GRAB_OFF);
        return Outcome::Quit;
      case SDL_ACTIVEEVENT:
        // Play that no one sees would cost lives; the demonstration plays on.
        if (!demo && focusLost(event)) {
          Outcome outcome = pauseGame();
          if (outcome != Outcome::GoOn) return outcome;
        }
        repaintAsked(event);
        break;
      default: repaintAsked(event); break;
    }
  }
  return Outcome::GoOn;
}

Outcome Game::handleKey(SDLKey key) {
  switch (key) {
    case SDLK_ESCAPE: leaveGame(); return Outcome::BackToMenu;
    case SDLK_p: return pauseGame();
    case SDLK_n:
      // Cleared at the next pass's level test.
      bricksLeft = 0;
      return Outcome::GoOn;
    default: return Outcome::GoOn;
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
