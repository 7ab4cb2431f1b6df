#include "../screen/screen.h"
#include "../screen/turn.h"
#include "game.h"

namespace {

// The demonstration meets ball 0 off the paddle's centre, so that the ball
// leaves towards the other half of the field, or, near a wall, flat towards
// that wall, off which it crosses: it keeps travelling over the bricks
// instead of going up and down one column. The bands lie about the field's
// middle (303): within 152 pixels of it (151 to 455), within 202 (101 to
// 505), and beyond, by the walls.
constexpr int MIDDLE_BAND = 152;
constexpr int INNER_BAND = 202;
// How far off the paddle's centre the ball is met, as a part of the
// paddle's width (an integer part: w / 3 is 25 for the normal paddle). With
// the paddle's ten bounce segments, near the middle a sixth sends the ball
// off at 45 to 63 degrees above the horizontal, in the inner bands a
// twelfth at 63 to 79, and by the walls a third, off the paddle's outer
// tenths, at 27.
constexpr int MIDDLE_OFFSET_PART = 6;
constexpr int INNER_OFFSET_PART = 12;
constexpr int WALL_OFFSET_PART = 3;

}  // namespace

Outcome Game::playLoop(bool demo) {
  takePointer();
  pacer.restart();
  return runScreen(playTurn(demo), pacer);
}

Outcome Game::playPass(bool demo) { return takeTurn(playTurn(demo)).value_or(Outcome::GoOn); }

// The wait comes just before the events, so that what they bring is drawn
// at once by the next pass rather than a whole wait later.
Turn Game::playTurn(bool demo) {
  return Turn{{TurnStep::Show, TurnStep::Pace, TurnStep::Events},
              [this, demo] { return unlessGoOn(updatePass(demo)); },
              [this, demo](const Input& input) { return unlessGoOn(takeInput(input, demo)); },
              nullptr,
              ScreenSaver::HeldOff,
              nullptr};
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

Outcome Game::takeInput(const Input& input, bool demo) {
  switch (input.kind) {
    case InputKind::Motion:
      paddle.moveBy(input.motion.xrel);
      ballsFollowPaddle();
      return Outcome::GoOn;
    case InputKind::Press:
      launchBalls();
      fireShot();
      return Outcome::GoOn;
    case InputKind::Key: return handleKey(input.key);
    case InputKind::Quit:
      // The program ends: the cursor stays hidden, but the desktop gets
      // its mouse back.
      holdPointer(false);
      return Outcome::Quit;
    case InputKind::FocusLost:
      // Play that no one sees would cost lives; the demonstration plays on.
      return demo ? Outcome::GoOn : pauseGame();
    case InputKind::Repaint:
    case InputKind::Other: return Outcome::GoOn;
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

// A ball left of the middle is met on the paddle's right, one right of it
// on the paddle's left; by a wall the other way round.
double Game::autopilotTarget(double x, int w) {
  const int wallBandLeft = FIELD_MIDDLE - INNER_BAND;     // 101
  const int innerBandLeft = FIELD_MIDDLE - MIDDLE_BAND;   // 151
  const int innerBandRight = FIELD_MIDDLE + MIDDLE_BAND;  // 455
  const int wallBandRight = FIELD_MIDDLE + INNER_BAND;    // 505
  if (x >= 0 && x < wallBandLeft) return x + w / WALL_OFFSET_PART;
  if (x >= wallBandLeft && x < innerBandLeft) return x - w / INNER_OFFSET_PART;
  if (x >= innerBandLeft && x < FIELD_MIDDLE) return x - w / MIDDLE_OFFSET_PART;
  if (x >= FIELD_MIDDLE && x < innerBandRight) return x + w / MIDDLE_OFFSET_PART;
  if (x >= innerBandRight && x < wallBandRight) return x + w / INNER_OFFSET_PART;
  return x - w / WALL_OFFSET_PART;
}

void Game::autopilot() {
  // Only ball 0 is watched; while it rests or is out the paddle stays put.
  if (balls[0].getState() != BallState::Moving) return;
  paddle.moveTo(autopilotTarget(balls[0].getX(), paddle.getWidth()));
}
