#include "capsule.h"

#include "../base/constants.h"
#include "capsule_table.h"
#include "paddle.h"

namespace {

constexpr int FALL_STEP = 2;  // pixels a capsule falls per pass
// 584: a falling capsule whose top has reached the paddle's top line is lost.
constexpr int LOST_AFTER_Y = PADDLE_TOP - 1;
// 570: the catch test starts once the capsule's bottom reaches that line.
constexpr int CATCH_FROM_Y = PADDLE_TOP - CAPSULE_HEIGHT;

}  // namespace

Capsule::Capsule(CapsuleKind newKind, bool newIsBonus, GridCell cell)
    : x(cell.column * BRICK_WIDTH + CAPSULE_OFFSET_X),
      y(cell.row * BRICK_HEIGHT + CAPSULE_OFFSET_Y),
      kind(newKind),
      isBonus(newIsBonus),
      state(CapsuleState::Waiting),
      paddle(nullptr),
      sourceRect(),
      screenRect(),
      updateRect() {
  if (kind != NoCapsule) setSourceRect();
  setRects();
}

void Capsule::link(Paddle* newPaddle) { paddle = newPaddle; }

void Capsule::release() {
  if (kind != NoCapsule) state = CapsuleState::Falling;
}

// The rectangles follow every pass, so even a capsule that is not falling
// reports its place to the screen update.
void Capsule::fall() {
  if (state == CapsuleState::Falling) {
    if (y > LOST_AFTER_Y) {
      state = CapsuleState::Over;
      kind = NoCapsule;
    } else {
      y += FALL_STEP;
    }
  }
  setRects();
}

// Caught when the capsule's span x .. x + 24 touches the paddle's span; the
// paddle's half is an integer half, so a 75 paddle counts as 74 wide here.
CapsuleKind Capsule::catchTest() {
  if (state == CapsuleState::Over) return NoCapsule;
  if (y < CATCH_FROM_Y) return NoCapsule;
  const double centre = paddle->getX();
  const int half = paddle->getWidth() / 2;
  if (centre - half - static_cast<double>(CAPSULE_WIDTH) <= x && x <= centre + half) {
    state = CapsuleState::Over;
    return kind;
  }
  return NoCapsule;
}

void Capsule::draw(SDL_Surface* bonusSheet, SDL_Surface* penaltySheet, Canvas canvas) const {
  if (state != CapsuleState::Falling) return;
  canvas.place(isBonus ? bonusSheet : penaltySheet, sourceRect, screenRect.x, screenRect.y);
}

void Capsule::setSourceRect() {
  const CapsuleRow* row = capsuleRow(kind);
  const int cell = row == nullptr ? 0 : row->cell;
  sourceRect.x = static_cast<Sint16>(cell * CAPSULE_WIDTH);
  sourceRect.y = 0;
  sourceRect.w = CAPSULE_WIDTH;
  sourceRect.h = CAPSULE_HEIGHT;
}

// The update area reaches 2 pixels above the capsule: where it was a fall
// step ago.
void Capsule::setRects() {
  screenRect.x = static_cast<Sint16>(x);
  screenRect.y = static_cast<Sint16>(y);
  screenRect.w = CAPSULE_WIDTH;
  screenRect.h = CAPSULE_HEIGHT;
  updateRect.x = static_cast<Sint16>(x);
  updateRect.y = static_cast<Sint16>(y - FALL_STEP);
  updateRect.w = CAPSULE_WIDTH;
  updateRect.h = CAPSULE_HEIGHT + FALL_STEP;
}
