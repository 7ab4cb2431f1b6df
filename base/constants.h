// Shared numbers of the play field, its objects, the side panel and the
// game's pace. The limits the objects test against are sums and differences
// of these. The art generator reads the field's and the panel's numbers from
// this file too (tools/art/constants.py), so a picture and the game cannot
// disagree on where the other draws: keep them `constexpr int NAME = ...;`,
// one a line, made of numbers and names defined above them.
#pragma once

constexpr int FIELD_EDGE = 7;      // left and top border thickness; x origin of the brick grid
constexpr int FIELD_RIGHT = 607;   // right edge of the field; the side panel starts here
constexpr int FIELD_BOTTOM = 600;  // bottom edge of the field, the display's height

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
constexpr int SCREEN_BPP = 16;

constexpr int PADDLE_SMALL = 50;
constexpr int PADDLE_NORMAL = 75;
constexpr int PADDLE_LARGE = 100;
constexpr int PADDLE_HEIGHT = 15;

constexpr int BRICK_WIDTH = 50;
constexpr int BRICK_HEIGHT = 30;
constexpr int CAPSULE_WIDTH = 24;
constexpr int CAPSULE_HEIGHT = 15;
constexpr int BALL_HALF = 6;  // the ball is 12 x 12 around its centre
constexpr int SHOT_HALF = 5;  // the shot is 10 x 10 around its centre
constexpr int SHOT_STEP = 6;  // pixels a flying shot rises per pass

constexpr int GRID_TOP = 100;
constexpr int GRID_ROWS = 8;
constexpr int GRID_COLUMNS = 12;
constexpr int GRID_CELLS = GRID_ROWS * GRID_COLUMNS;

constexpr const char* LEVEL_ALPHABET = "0abcdefghijklmnopqrstu";
constexpr int LEVEL_COUNT = 10;

// The side panel's counters, drawn from the digit strip (ten digits of
// 16 x 23, digit d at x = 16 d): the score's units stand at the right of
// its well, seven digits at least; lives and level are one digit each.
constexpr int DIGIT_WIDTH = 16;
constexpr int DIGIT_HEIGHT = 23;
constexpr int PANEL_DIGIT_X = 654;
constexpr int SCORE_Y = 75;
constexpr int SCORE_MIN_DIGITS = 7;
constexpr int SCORE_UNITS_X = PANEL_DIGIT_X + DIGIT_WIDTH * (SCORE_MIN_DIGITS - 1);
constexpr int LIVES_Y = 180;
constexpr int LEVEL_Y = 285;

// A ball's speed: pixels it moves per pass, times the game's speed factor.
constexpr int SPEED_STEP_SLOW = 3;
constexpr int SPEED_STEP_NORMAL = 4;
constexpr int SPEED_STEP_FAST = 5;
constexpr double FACTOR_SLOW = 0.7;
constexpr double FACTOR_NORMAL = 1.0;
constexpr double FACTOR_FAST = 1.5;

// Every loop turns at this fixed pace; all speeds are counted in passes.
constexpr int PASSES_PER_SECOND = 60;

// Derived lines the objects test against.
// 13 and 601: the walls' lines for a ball's centre (left and top, right).
constexpr int WALL_LOW = FIELD_EDGE + BALL_HALF;
constexpr int WALL_RIGHT = FIELD_RIGHT - BALL_HALF;
// 585: the paddle's top line; a ball whose centre reaches it is lost.
constexpr int PADDLE_TOP = FIELD_BOTTOM - PADDLE_HEIGHT;
// 579: the centre of a ball resting on the paddle.
constexpr int BALL_REST_Y = PADDLE_TOP - BALL_HALF;
// 595: the centre of a shot waiting on the paddle.
constexpr int SHOT_READY_Y = FIELD_BOTTOM - SHOT_HALF;
// 340: the bottom of the brick grid.
constexpr int GRID_BOTTOM = GRID_TOP + GRID_ROWS * BRICK_HEIGHT;
// 88 and 352: the band in which a ball is tested against bricks.
constexpr int BALL_BAND_TOP = GRID_TOP - 2 * BALL_HALF;
constexpr int BALL_BAND_BOTTOM = GRID_BOTTOM + 2 * BALL_HALF;
// 303: where the paddle and the balls start, and the autopilot's middle.
constexpr int FIELD_MIDDLE = FIELD_RIGHT / 2;
// 595, 588, 597, 590: the largest corners of a ball's and a shot's picture.
constexpr int BALL_RECT_MAX_X = FIELD_RIGHT - 2 * BALL_HALF;
constexpr int BALL_RECT_MAX_Y = FIELD_BOTTOM - 2 * BALL_HALF;
constexpr int SHOT_RECT_MAX_X = FIELD_RIGHT - 2 * SHOT_HALF;
constexpr int SHOT_RECT_MAX_Y = FIELD_BOTTOM - 2 * SHOT_HALF;
// 20 and 107: a capsule's place inside the cell of its brick.
constexpr int CAPSULE_OFFSET_X = FIELD_EDGE + (BRICK_WIDTH - CAPSULE_WIDTH) / 2;
constexpr int CAPSULE_OFFSET_Y = GRID_TOP + (BRICK_HEIGHT - CAPSULE_HEIGHT) / 2;

// The shooting paddle lasts this many passes (about six seconds at 60 a
// second): time in the rules is counted in passes, never on the clock.
constexpr int SHOOTING_PASSES = 350;

// The states keep their numbers: the traces print them.
enum class BallState { Out = 0, Respawn = 1, Resting = 2, Moving = 3 };
enum class CapsuleState { Waiting = 0, Falling = 1, Over = 2 };
enum class ShotState { Off = 0, Ready = 2, Flying = 3 };

// clang-format off
enum BrickType {
  EmptyCell = 0,
  Soft1 = 1, Soft2 = 2, Soft3 = 3,        // 100 points, one to three hits
  Hard1 = 4, Hard2 = 5, Hard3 = 6,        // 500 points
  Precious1 = 7, Precious2 = 8, Precious3 = 9,  // 1000 points
  Indestructible = 10
};

enum CapsuleKind : int {
  NoCapsule = -1,
  Points1000 = 0, Points5000 = 1, Points10000 = 2, ExtraLife = 3, WiderPaddle = 4,
  SlowerBalls = 5, ExtraBall = 6, ShootingPaddle = 7,
  ReversedControls = 8, NarrowerPaddle = 9, FasterBalls = 10
};
// clang-format on
