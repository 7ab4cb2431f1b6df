#include "shot.h"

#include <algorithm>

#include "../base/constants.h"
#include "brick.h"
#include "grids.h"
#include "paddle.h"

namespace {

constexpr int SHOT_TOP_Y = 12;  // a shot whose centre rises to this line is done
constexpr int TOP_STRIP_Y = 8;  // top of the strip where a shot was last drawn
constexpr int TOP_STRIP_H = 10;

}  // namespace

Shot::Shot()
    : x(FIELD_MIDDLE),
      y(SHOT_READY_Y),
      state(ShotState::Off),
      paddle(nullptr),
      shotsInFlight(nullptr),
      sourceRect(),
      screenRect(),
      updateRect() {
  sourceRect.w = 2 * SHOT_HALF;
  sourceRect.h = 2 * SHOT_HALF;
  setScreenRect();
  setUpdateRect();
}

void Shot::link(Paddle* newPaddle, int* newShotsInFlight) {
  paddle = newPaddle;
  shotsInFlight = newShotsInFlight;
}

// The rectangles wait for the next update.
void Shot::arm() {
  state = ShotState::Ready;
  x = paddle->getX();
  y = SHOT_READY_Y;
}

// The game clears its count of shots in flight itself.
void Shot::disarm() { state = ShotState::Off; }

void Shot::fire() {
  if (state != ShotState::Ready) return;
  x = paddle->getX();
  state = ShotState::Flying;
  ++*shotsInFlight;
  update();
}

// Probes the top, then the left, then the right edge; the first that meets a
// brick ends the shot and the later ones are not made.
void Shot::update() {
  if (state == ShotState::Flying) {
    y -= SHOT_STEP;
    if (y >= GRID_TOP && y <= GRID_BOTTOM) {
      if (!hitBrickAt(x, y - SHOT_HALF) && !hitBrickAt(x - SHOT_HALF, y)) {
        hitBrickAt(x + SHOT_HALF, y);
      }
    } else if (y <= SHOT_TOP_Y) {
      finish();
    }
  }
  setScreenRect();
  setUpdateRect();
}

void Shot::draw(SDL_Surface* picture, Canvas canvas) const {
  if (state != ShotState::Flying) return;
  canvas.place(picture, sourceRect, screenRect.x, screenRect.y);
}

// Back on the paddle, ready to be fired again at once; x is set again by fire.
void Shot::finish() {
  state = ShotState::Ready;
  y = SHOT_READY_Y;
  --*shotsInFlight;
  setScreenRect();
  setUpdateRect();
}

bool Shot::hitBrickAt(double px, double py) {
  Brick* brick = brickAt(px, py);
  if (brick == nullptr) return false;
  brick->hit();
  finish();
  return true;
}

void Shot::setScreenRect() {
  const int left = static_cast<int>(x - SHOT_HALF);
  const int top = static_cast<int>(y - SHOT_HALF);
  screenRect.x = static_cast<Sint16>(std::clamp(left, 0, SHOT_RECT_MAX_X));
  screenRect.y = static_cast<Sint16>(std::clamp(top, 0, SHOT_RECT_MAX_Y));
  screenRect.w = 2 * SHOT_HALF;
  screenRect.h = 2 * SHOT_HALF;
}

// A flying shot refreshes its picture and the step below it; a ready one the
// top strip where a shot that reached the top was last drawn.
void Shot::setUpdateRect() {
  if (state == ShotState::Flying) {
    updateRect.x = static_cast<Sint16>(static_cast<int>(x - SHOT_HALF));
    updateRect.y = static_cast<Sint16>(static_cast<int>(y - SHOT_HALF));
    updateRect.w = 2 * SHOT_HALF;
    updateRect.h = 2 * SHOT_HALF + SHOT_STEP;
  } else if (state == ShotState::Ready) {
    updateRect.x = 0;
    updateRect.y = TOP_STRIP_Y;
    updateRect.w = FIELD_RIGHT;
    updateRect.h = TOP_STRIP_H;
  } else {
    updateRect = SDL_Rect();
  }
}
