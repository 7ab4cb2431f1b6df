// A busy moment of level 0: five balls moving apart, capsules falling from
// fifteen broken bricks, the shooting paddle with shots in flight. It is
// built anew every so many passes, before the capsules reach the paddle.
#pragma once
#include <SDL.h>

#include <memory>

#include "game/game.h"

class BusyScene {
 public:
  explicit BusyScene(SDL_Surface* screen);
  // Untimed, before each pass: keeps five balls in play and queues the
  // press that launches resting balls and fires a shot; rebuilds the scene
  // when it has run its course.
  void prepareNextPass();
  Game& game() { return *current; }

  static constexpr int PASSES_PER_SCENE = 120;

 private:
  void build();

  SDL_Surface* screen;
  std::unique_ptr<Game> current;
  int passes;
};
