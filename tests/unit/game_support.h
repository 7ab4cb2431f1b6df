// A game on the dummy display whose loops are paced by the test: every turn
// a loop of the game waits for goes to a hook of the test, and no real time
// passes.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/pacer.h"
#include "game/game.h"
#include "support.h"

namespace testsupport {

// Counts the turns the game's loops end. A loop that keeps turning past the
// limit waits for input the test never gives: the test fails, and the keys
// that end the pause and every waiting screen are queued so it stops.
class TurnDriver {
 public:
  explicit TurnDriver(int turnLimit = 1000) : limit(turnLimit) {}
  Pacer pacer();
  int turns() const { return turnCount; }
  // Called with the turn's number (from 1) when a loop ends a turn.
  std::function<void(int)> onTurn;

 private:
  void endTurn();
  int limit;
  int turnCount = 0;
  Uint32 clock = 0;
};

// A working directory, the dummy display and a game built in them, with the
// driver as its pacer. `prepare` puts pictures in place before the game is
// built; the constructor's output is kept in `output`.
class PlayedGame {
 public:
  using Prepare = std::function<void(TempWorkDir&)>;
  explicit PlayedGame(int lives = 3, double factor = 1.0, const Prepare& prepare = nullptr);
  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }

  TempWorkDir dir;
  Display display;
  TurnDriver driver;
  std::string output;
  std::unique_ptr<Game> game;
};

// Ball `index` set moving from (x, y) along (a, b), normalised.
void aimBall(Game& game, int index, double x, double y, int a, int b);

// Runs one pass; fails the test if it did not go on.
void passOn(Game& game, bool demo = false);

// Writes a picture of one colour as images/<name>, in BMP form whatever the
// name says (the JPEG loader reads it by its content).
void writeSolidPicture(const TempWorkDir& dir, const std::string& name, int w, int h, Uint8 red,
                       Uint8 green, Uint8 blue);
// Writes a 24-bit picture as images/<name>.
void savePicture(const TempWorkDir& dir, const std::string& name, SDL_Surface* picture);

// A colour as the 16-bit display stores it, to compare with pixelAt.
Uint16 displayColour(SDL_Surface* screen, Uint8 red, Uint8 green, Uint8 blue);

bool cursorShown();
bool inputGrabbed();

}  // namespace testsupport
