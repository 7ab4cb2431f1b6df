#include <optional>
#include <utility>

#include "../screen/screen.h"
#include "../screen/turn.h"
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

// A close request ends the program, even after the key in the same turn;
// everything else is taken and dropped. The turn that sees the key does not
// wait: the pass it returns to ends that turn itself.
Outcome Game::waitScreen(SDL_Surface* picture, SDLKey key) {
  bool seen = false;
  bool closed = false;
  Turn turn{{TurnStep::Show, TurnStep::Events, TurnStep::Decide, TurnStep::Pace},
            [this, picture] {
              SDL_BlitSurface(picture, nullptr, screen, nullptr);
              presentWhole(screen);
              return std::nullopt;
            },
            [&seen, &closed, key](const Input& input) {
              if (input.kind == InputKind::Quit) closed = true;
              if (input.kind == InputKind::Key && input.key == key) seen = true;
              return std::nullopt;
            },
            [this, &seen, &closed]() -> std::optional<Outcome> {
              if (closed) return closeFromWaiting();
              if (seen) return Outcome::GoOn;
              return std::nullopt;
            },
            ScreenSaver::AtWork,
            [] { return true; }};
  return runScreen(turn, pacer);
}

// The pause pushes only when the window asks for it. As on the waiting
// screens, the pass that opened the pause ends the turn in which it closes.
Outcome Game::pauseGame() {
  givePointerBack();
  SDL_Rect source = {0, 0, PAUSE_WIDTH, PAUSE_HEIGHT};
  SDL_Rect drawn = {PAUSE_X, PAUSE_Y, PAUSE_WIDTH, PAUSE_HEIGHT};
  SDL_BlitSurface(picPause, &source, screen, &drawn);
  presentWhole(screen);
  PauseInput taken = PauseInput::None;
  Turn turn{{TurnStep::Events, TurnStep::Decide, TurnStep::Pace},
            nullptr,
            [&taken](const Input& input) {
              taken = withPauseInput(taken, input);
              return std::nullopt;
            },
            [this, &taken]() -> std::optional<Outcome> {
              PauseInput input = std::exchange(taken, PauseInput::None);
              if (input == PauseInput::Close) return closeFromWaiting();
              if (input == PauseInput::Resume) return Outcome::GoOn;
              if (input == PauseInput::Repaint) presentWhole(screen);
              return std::nullopt;
            },
            ScreenSaver::AtWork,
            [] { return true; }};
  Outcome outcome = runScreen(turn, pacer);
  if (outcome != Outcome::GoOn) return outcome;
  takePointer();
  SDL_FillRect(screen, &drawn, SDL_MapRGB(screen->format, 0, 0, 0));
  presentWhole(screen);
  return Outcome::GoOn;
}

// Of the turn's events, a close request wins over P, P over a repaint.
Game::PauseInput Game::withPauseInput(PauseInput taken, const Input& input) {
  if (input.kind == InputKind::Quit) return PauseInput::Close;
  if (input.kind == InputKind::Key && input.key == SDLK_p) {
    return taken == PauseInput::Close ? taken : PauseInput::Resume;
  }
  if (input.kind == InputKind::Repaint && taken == PauseInput::None) return PauseInput::Repaint;
  return taken;
}

Outcome Game::closeFromWaiting() {
  givePointerBack();
  return Outcome::Quit;
}

void Game::leaveGame() {
  clearScreen();
  givePointerBack();
}
