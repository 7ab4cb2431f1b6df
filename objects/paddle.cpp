#include "paddle.h"

#include "../base/constants.h"

namespace {

// Centre limits keep the whole paddle inside the field; halves are integer
// halves, so a 75-pixel paddle stops at 44 and 570.
int leftLimit(int width) { return width / 2 + FIELD_EDGE; }
int rightLimit(int width) { return FIELD_RIGHT - width / 2; }

}  // namespace

Paddle::Paddle()
    : x(FIELD_MIDDLE),
      width(PADDLE_NORMAL),
      shooting(false),
      direction(PaddleDirection::Normal),
      sourceRect(),
      screenRect(),
      updateRect() {
  setSourceRect();
  setScreenRect();
  setUpdateRect();
}

// Reversed controls and the form survive a new level on purpose.
void Paddle::reset() {
  x = FIELD_MIDDLE;
  width = PADDLE_NORMAL;
  setSourceRect();
  setScreenRect();
  setUpdateRect();
}

void Paddle::moveBy(double d) {
  if (direction == PaddleDirection::Normal) {
    x += d;
  } else {
    x -= d;
  }
  const int min = leftLimit(width);
  const int max = rightLimit(width);
  if (x <= min) {
    x = min;
  } else if (x >= max) {
    x = max;
  }
  setScreenRect();
  setUpdateRect();
}

// The target is limited before it is mirrored, so with reversed controls the
// mirrored centre may reach a few pixels into the left wall.
void Paddle::moveTo(double target) {
  const int min = leftLimit(width);
  const int max = rightLimit(width);
  if (target <= min) {
    x = min;
  } else if (target >= max) {
    x = max;
  } else {
    x = direction == PaddleDirection::Normal ? target : FIELD_RIGHT - target;
  }
  setScreenRect();
  setUpdateRect();
}

void Paddle::draw(SDL_Surface* picture, Canvas canvas) const {
  canvas.place(picture, sourceRect, screenRect.x, screenRect.y);
}

// The centre stays put and is not limited again: a paddle that grows against
// a wall pokes past it until its next move.
void Paddle::grow() {
  width = width == PADDLE_SMALL ? PADDLE_NORMAL : PADDLE_LARGE;
  setSourceRect();
  setScreenRect();
}

void Paddle::shrink() {
  width = width == PADDLE_LARGE ? PADDLE_NORMAL : PADDLE_SMALL;
  setSourceRect();
  setScreenRect();
}

void Paddle::reverse() {
  direction =
      direction == PaddleDirection::Normal ? PaddleDirection::Reversed : PaddleDirection::Normal;
}

void Paddle::setShooting(bool shootingForm) { shooting = shootingForm; }

// The sheet holds the three widths side by side: 50 at 0, 75 at 50, 100 at 125.
void Paddle::setSourceRect() {
  int left = 0;
  if (width == PADDLE_NORMAL) {
    left = PADDLE_SMALL;
  } else if (width == PADDLE_LARGE) {
    left = PADDLE_SMALL + PADDLE_NORMAL;
  }
  sourceRect.x = static_cast<Sint16>(left);
  sourceRect.y = 0;
  sourceRect.w = static_cast<Uint16>(width);
  sourceRect.h = PADDLE_HEIGHT;
}

void Paddle::setScreenRect() {
  screenRect.x = static_cast<Sint16>(static_cast<int>(x - width / 2));
  screenRect.y = PADDLE_TOP;
  screenRect.w = static_cast<Uint16>(width);
  screenRect.h = PADDLE_HEIGHT;
}

// The paddle may be anywhere along its strip, so the whole strip is refreshed.
void Paddle::setUpdateRect() {
  updateRect.x = 0;
  updateRect.y = PADDLE_TOP;
  updateRect.w = FIELD_RIGHT;
  updateRect.h = PADDLE_HEIGHT;
}
