#include "ball.h"

#include <algorithm>
#include <cmath>

#include "../base/constants.h"
#include "brick.h"
#include "grids.h"
#include "paddle.h"

namespace {

// Where a ball leaves the paddle, by tenth of the paddle from left to right:
// the outer tenths send it off flattest, none sends it straight up.
const int PADDLE_BOUNCES[10][2] = {
    {-5, -1}, {-2, -1}, {-1, -1}, {-1, -2}, {-1, -5}, {1, -5}, {1, -2}, {1, -1}, {2, -1}, {5, -1},
};

// Pixels added to the width and height of a moving ball's update area: the
// corners it is worked out from are truncated, and each truncation can lose
// a pixel of the ball's old or new place.
constexpr int UPDATE_MARGIN = 5;

}  // namespace

Ball::Ball()
    : x(FIELD_MIDDLE),
      y(BALL_REST_Y),
      dx(0.0),
      dy(0.0),
      state(BallState::Out),
      paddle(nullptr),
      speed(nullptr),
      lives(nullptr),
      ballsInPlay(nullptr),
      sourceRect(),
      screenRect(),
      updateRect() {
  sourceRect.w = 2 * BALL_HALF;
  sourceRect.h = 2 * BALL_HALF;
  setScreenRect();
  setUpdateRect();
}

void Ball::link(Paddle* newPaddle, double* newSpeed, LivesCounter newLives,
                BallsInPlayCounter newBallsInPlay) {
  paddle = newPaddle;
  speed = newSpeed;
  lives = newLives.count;
  ballsInPlay = newBallsInPlay.count;
}

void Ball::putOnPaddle() {
  x = paddle->getX();
  y = BALL_REST_Y;
  state = BallState::Resting;
  setScreenRect();
  setUpdateRect();
}

void Ball::followPaddle() {
  if (state != BallState::Resting) return;
  x = paddle->getX();
  setScreenRect();
  setUpdateRect();
}

void Ball::launch() {
  if (state != BallState::Resting) return;
  state = BallState::Moving;
  setDirection(1, -3);
  update();
}

// Only one rule acts per pass, and a ball that was moving always moves, even
// in the pass in which it is lost.
void Ball::update() {
  if (state == BallState::Respawn) {
    putOnPaddle();
    return;
  }
  if (state != BallState::Moving) return;
  if ((x <= WALL_LOW && dx < 0) || (x >= WALL_RIGHT && dx > 0)) {
    reverseDx();
  } else if (y <= WALL_LOW && dy < 0) {
    reverseDy();
  } else if (dy > 0 && meetsPaddleLine()) {
    bounceOnPaddle();
  } else if (y >= PADDLE_TOP) {
    if (*ballsInPlay == 1) {
      --*lives;
      state = BallState::Respawn;
    } else {
      state = BallState::Out;
      --*ballsInPlay;
    }
  } else if (y > BALL_BAND_TOP && y <= BALL_BAND_BOTTOM) {
    hitBricks();
  }
  move();
}

void Ball::draw(SDL_Surface* picture, Canvas canvas) const {
  if (state != BallState::Resting && state != BallState::Moving) return;
  canvas.place(picture, sourceRect, screenRect.x, screenRect.y);
}

void Ball::setDirection(int a, int b) {
  const double n = std::sqrt(static_cast<double>(a * a + b * b));
  dx = a / n;
  dy = b / n;
}

void Ball::setPosition(double newX, double newY) {
  x = newX;
  y = newY;
  setScreenRect();
  setUpdateRect();
}

// The speed is read at every step, so a change applies to all balls at once.
// The centre is in the window above the paddle's top line, or its next
// step would carry it from above the window to the line or past it: a step
// longer than the window would otherwise jump the paddle.
bool Ball::meetsPaddleLine() const {
  if (y >= BALL_REST_Y && y < PADDLE_TOP) return true;
  return y < BALL_REST_Y && y + *speed * dy >= PADDLE_TOP;
}

void Ball::move() {
  x += *speed * dx;
  y += *speed * dy;
  setScreenRect();
  setUpdateRect();
}

// A ball off the paddle's span keeps falling; the paddle may still come under
// it while its centre is in the window above the paddle's top line.
void Ball::bounceOnPaddle() {
  const double px = paddle->getX();
  const int width = paddle->getWidth();
  const int half = width / 2;
  const int seg = width / 10;
  const double left = px - half;
  const double right = px + half;
  if (x < left || x > right) return;
  int k = 9;
  while (k > 0 && x < left + k * seg) --k;
  setDirection(PADDLE_BOUNCES[k][0], PADDLE_BOUNCES[k][1]);
}

// Both probes are always made, horizontal first, so a ball meeting a corner
// hits up to two bricks (or one brick twice) and comes back the way it came.
void Ball::hitBricks() {
  const double hx = dx > 0 ? x + BALL_HALF : x - BALL_HALF;
  const double vy = dy > 0 ? y + BALL_HALF : y - BALL_HALF;
  const bool hitH = hitBrickAt(hx, y);
  const bool hitV = hitBrickAt(x, vy);
  if (hitH) reverseDx();
  if (hitV) reverseDy();
}

bool Ball::hitBrickAt(double px, double py) {
  Brick* brick = brickAt(px, py);
  if (brick == nullptr) return false;
  brick->hit();
  return true;
}

void Ball::setScreenRect() {
  const int left = static_cast<int>(x - BALL_HALF);
  const int top = static_cast<int>(y - BALL_HALF);
  screenRect.x = static_cast<Sint16>(std::clamp(left, 0, BALL_RECT_MAX_X));
  screenRect.y = static_cast<Sint16>(std::clamp(top, 0, BALL_RECT_MAX_Y));
  screenRect.w = 2 * BALL_HALF;
  screenRect.h = 2 * BALL_HALF;
}

// A moving ball refreshes its old and new places plus a margin; any other
// ball refreshes the whole strip above the paddle, where a resting ball can be.
void Ball::setUpdateRect() {
  if (state != BallState::Moving) {
    updateRect.x = 0;
    updateRect.y = BALL_REST_Y - BALL_HALF;
    updateRect.w = FIELD_RIGHT;
    updateRect.h = 2 * BALL_HALF;
    return;
  }
  const double ex = dx * *speed;
  const double ey = dy * *speed;
  int left = dx > 0 ? static_cast<int>(screenRect.x - ex) : screenRect.x;
  int top = dy > 0 ? static_cast<int>(screenRect.y - ey) : screenRect.y;
  const int w = static_cast<int>(2 * BALL_HALF + std::fabs(ex)) + UPDATE_MARGIN;
  const int h = static_cast<int>(2 * BALL_HALF + std::fabs(ey)) + UPDATE_MARGIN;
  if (left < 0) {
    left = 0;
  } else if (left + w > FIELD_RIGHT) {
    left = FIELD_RIGHT - w;
  }
  if (top < 0) {
    top = 0;
  } else if (top + h > FIELD_BOTTOM) {
    top = FIELD_BOTTOM - h;
  }
  updateRect.x = static_cast<Sint16>(left);
  updateRect.y = static_cast<Sint16>(top);
  updateRect.w = static_cast<Uint16>(w);
  updateRect.h = static_cast<Uint16>(h);
}
