#include <type_traits>
#include <utility>
#include <vector>

#include "../objects/brick.h"
#include "../objects/capsule.h"
#include "../objects/grids.h"
#include "../screen/screen.h"
#include "game.h"
#include "panel_digits.h"

namespace {

// The borders are as thick as the field's edge and lie along the screen's
// edges: the right one and the panel's bottom one end at the screen's.
const int BORDER_RIGHT_X = SCREEN_WIDTH - FIELD_EDGE;
const int BORDER_BOTTOM_Y = SCREEN_HEIGHT - FIELD_EDGE;
// The side panel's picture keeps a 7-pixel margin at its right and bottom
// that is never shown.
const int INFO_PANEL_MARGIN = 7;

SDL_Rect pictureRect(SDL_Surface* picture) {
  if (picture == nullptr) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{0, 0, Uint16(picture->w), Uint16(picture->h)};
}

}  // namespace

// Only where this frame's steps differ from those of the frame on the screen
// is it drawn again; the screen then compares only there what it shows.
// Behind schedule the pass keeps the game's time but leaves out its push,
// the cost that depends on the display.
void Game::refreshScreen() {
  SDL_Rect rects[UPDATE_RECT_COUNT];
  collectUpdateRects(rects);
  frame.clear();
  drawFrame(Canvas(frame));
  showFrame(screen, frame, withoutEmptyRects(rects, UPDATE_RECT_COUNT), rects, pacer.behind());
}

// An empty rectangle (an unarmed shot, a missing border) refreshes nothing,
// but the SDL 1.2 layer on SDL2 takes a 0 x 0 rectangle for the whole screen:
// ten unarmed shots would push the whole display ten times a pass.
int withoutEmptyRects(SDL_Rect rects[], int count) {
  int kept = 0;
  for (int index = 0; index < count; ++index) {
    if (rects[index].w != 0 && rects[index].h != 0) rects[kept++] = rects[index];
  }
  return kept;
}

namespace {

// Fills the update list in order; a rectangle past its end is not written.
class UpdateList {
 public:
  explicit UpdateList(SDL_Rect (&list)[UPDATE_RECT_COUNT]) : rects(list) {}
  void add(const SDL_Rect& rect) {
    if (next < UPDATE_RECT_COUNT) rects[next++] = rect;
  }

 private:
  SDL_Rect (&rects)[UPDATE_RECT_COUNT];
  int next = 0;
};

}  // namespace

void Game::collectUpdateRects(SDL_Rect (&rects)[UPDATE_RECT_COUNT]) const {
  const SDL_Rect fixed[] = {
      SDL_Rect{600, 0, 200, 600},  // the side panel's, from 7 pixels inside the play field
      pictureRect(picBorderLeft), pictureRect(picBorderTop),
      SDL_Rect{0, GRID_TOP, FIELD_RIGHT, 250},  // all the bricks, 10 pixels deeper than their rows
      paddle.getUpdateRect()};
  static_assert(std::extent_v<decltype(fixed)> == FIXED_UPDATE_RECTS &&
                    std::extent_v<decltype(fixed)> + std::extent_v<decltype(balls)> +
                            std::extent_v<decltype(capsuleGrid)> + std::extent_v<decltype(shots)> ==
                        UPDATE_RECT_COUNT,
                "the update list has a rectangle for each of these, and no more");
  UpdateList list(rects);
  for (const SDL_Rect& rect : fixed) list.add(rect);
  for (const Ball& ball : balls) list.add(ball.getUpdateRect());
  for (const Capsule* capsule : capsuleGrid) list.add(capsule->getUpdateRect());
  for (const Shot& shot : shots) list.add(shot.getUpdateRect());
}

void Game::drawFrame(Canvas canvas) const {
  canvas.clear();
  drawInfoPanel(canvas);
  drawScore(canvas);
  drawLives(canvas);
  drawLevel(canvas);
  drawBorders(canvas);
  drawBricks(canvas);
  drawCapsules(canvas);
  drawPaddle(canvas);
  drawShots(canvas);
  drawBalls(canvas);
}

void Game::drawInfoPanel(Canvas canvas) const {
  if (picInfoPanel == nullptr) return;
  SDL_Rect source = {0, 0, Uint16(picInfoPanel->w - INFO_PANEL_MARGIN),
                     Uint16(picInfoPanel->h - INFO_PANEL_MARGIN)};
  canvas.place(picInfoPanel, source, FIELD_RIGHT, 0);
}

void Game::drawScore(Canvas canvas) const { drawScoreDigits(picDigits, canvas, shownScore); }

void Game::drawLives(Canvas canvas) const {
  blitDigit(picDigits, canvas, lives, PANEL_DIGIT_X, LIVES_Y);
}

void Game::drawLevel(Canvas canvas) const {
  blitDigit(picDigits, canvas, level, PANEL_DIGIT_X, LEVEL_Y);
}

void Game::drawBorders(Canvas canvas) const {
  canvas.place(picBorderLeft, 0, 0);
  canvas.place(picBorderRight, BORDER_RIGHT_X, 0);
  canvas.place(picBorderMiddle, FIELD_RIGHT, FIELD_EDGE);
  canvas.place(picBorderTop, 0, 0);
  canvas.place(picBorderBottom, FIELD_RIGHT, BORDER_BOTTOM_Y);
}

void Game::drawBricks(Canvas canvas) const {
  for (const Brick* brick : brickGrid) brick->draw(picBricks, canvas);
}

void Game::drawCapsules(Canvas canvas) const {
  for (const Capsule* capsule : capsuleGrid) capsule->draw(picBonus, picMalus, canvas);
}

void Game::drawPaddle(Canvas canvas) const {
  paddle.draw(paddle.isShooting() ? picShootingPaddle : picPaddle, canvas);
}

void Game::drawShots(Canvas canvas) const {
  for (const Shot& shot : shots) shot.draw(picShot, canvas);
}

void Game::drawBalls(Canvas canvas) const {
  for (const Ball& ball : balls) ball.draw(picBall, canvas);
}
