// Games on the dummy display for the tests, and a pacer driven by the test:
// every turn a loop of the game waits for goes to a hook of the test, and
// no real time passes.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/pacer.h"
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

// A working directory, the dummy display and a game built in them.
// `prepare` puts pictures in place before the game is built; what building
// it printed is kept in `output`. The unit tests and the reliability tests
// build their games with this, each with a pacer of its own.
class GameOnDisplay {
 public:
  using Prepare = std::function<void(TempWorkDir&)>;
  explicit GameOnDisplay(int lives = 3, double factor = 1.0, const Prepare& prepare = nullptr);
  // Builds a new game in place of the current one, as the menu would, with
  // the same pacer.
  void rebuild(int lives = 3, double factor = 1.0);
  // Destroys the current game.
  void finish() { game.reset(); }
  // The pacer of this game and of every one rebuilt.
  void usePacer(const Pacer& pacer);
  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }

  TempWorkDir dir;
  Display display;
  std::string output;
  std::unique_ptr<Game> game;

 private:
  std::optional<Pacer> gamePacer;
};

// A game on an empty images/ unless `prepare` adds pictures, whose loops
// the driver paces.
class PlayedGame : public GameOnDisplay {
 public:
  explicit PlayedGame(int lives = 3, double factor = 1.0, const Prepare& prepare = nullptr)
      : GameOnDisplay(lives, factor, prepare) {
    usePacer(driver.pacer());
  }
  // The game goes before the driver its pacer refers to.
  ~PlayedGame() { finish(); }
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;
  TurnDriver driver;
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
// Whether the window holds the pointer, as SDL 2 below the layer has it.
bool inputGrabbed();

}  // namespace testsupport
