/*
 * Sets up a fixed, crowded moment of play and keeps it going between timed passes. The constructor
 * and prepareNextPass() share build(), which replaces the whole game and restarts the pass count.
 * Between rebuilds only missing balls and a button press are added.
 */
#include "busy_scene.h"

#include "objects/brick.h"
#include "objects/grids.h"

namespace {

// Level 0 cells whose one-hit bricks hide a capsule.
constexpr int CAPSULE_CELLS[] = {25, 29, 32, 35, 60, 61, 63, 65, 68, 70, 80, 82, 86, 89, 91};

struct Launch {
  double x, y;
  int a, b;
};
constexpr Launch LAUNCHES[BALL_COUNT] = {{100, 450, 1, -3},
                                         {220, 500, -1, -2},
                                         {330, 420, 2, -1},
                                         {450, 480, -2, -3},
                                         {540, 400, 1, -1}};

void pressButton() {
  SDL_Event event = {};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&event);
}

}  // namespace

BusyScene::BusyScene(SDL_Surface* display) : screen(display), passes(0) { build(); }

void BusyScene::build() {
  // Destroys the old game first; the assignment alone would construct the new one while the old
  // still lived.
  current.reset();
  current = std::make_unique<Game>(screen, 3, FACTOR_NORMAL);
  current->setPacer(Pacer::unpaced());
  current->start();
  current->playPass(false);  // ball 0 onto the paddle
  // Starts at 1 since ball 0 is already there, so four capsules bring the count to five.
  for (int i = 1; i < BALL_COUNT; ++i) current->giveCapsule(ExtraBall);
  for (int i = 0; i < BALL_COUNT; ++i) {
    const Launch& launch = LAUNCHES[i];
    current->placeBall(i, launch.x, launch.y, launch.a, launch.b);
  }
  for (int cell : CAPSULE_CELLS) brickGrid[cell]->hit();
  current->giveCapsule(ShootingPaddle);
  passes = 0;
}

void BusyScene::prepareNextPass() {
  // Calls 1 to 120 keep the first scene; call 121 rebuilds it, and build() sets the count back to
  // 0.
  if (++passes > PASSES_PER_SCENE) build();
  while (current->getBallsInPlay() < BALL_COUNT) current->giveCapsule(ExtraBall);
  pressButton();
}
