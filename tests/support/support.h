// What the unit and the reliability tests share: a working directory of the
// test's own with chosen pictures present, absent or damaged, SDL's dummy
// display, surfaces and their pixels, and the events a player makes.
#pragma once
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/outcome.h"

// Outcomes by name in the tests' messages.
std::ostream& operator<<(std::ostream& out, Outcome outcome);

namespace testsupport {

// Every picture file the game reads, as named under images/.
const std::vector<std::string>& allPictureNames();

// Creates a fresh temporary directory with an empty images/ below it and
// makes it the working directory; the destructor goes back and removes it.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  // Copies the committed picture of that name into images/.
  void copyPicture(const std::string& name);
  // Copies every committed picture.
  void copyAllPictures();
  // Writes raw bytes as images/<name>.
  void writePicture(const std::string& name, const std::string& bytes);
  void removePicture(const std::string& name);
  // Saves a picture as images/<name> in BMP form. The JPEG reader takes a
  // BMP too, so this also stands in for a JPEG picture.
  void savePicture(const std::string& name, SDL_Surface* picture);
  // A plain BMP of one colour, width x height.
  void writeBmp(const std::string& name, int width, int height, Uint8 red, Uint8 green, Uint8 blue);
  // Cuts images/<name> down to its first bytes.
  void truncatePicture(const std::string& name, std::size_t keep);
  const std::string& path() const { return dir; }

 private:
  std::string dir;
  std::string previous;
};

// SDL video on the dummy driver with an 800 x 600 x 16 display, for the
// length of a test.
class Display {
 public:
  Display();
  ~Display();
  SDL_Surface* screen() const { return surface; }

 private:
  SDL_Surface* surface;
};

// A 24-bit surface of one colour; the caller frees it.
SDL_Surface* makeSurface(int width, int height, Uint8 red, Uint8 green, Uint8 blue);

// The raw value of one pixel of a surface of any depth, in its format.
Uint32 pixelAt(SDL_Surface* surface, int x, int y);

// The colour of one pixel of a surface, as red, green and blue bytes.
struct Rgb {
  Uint8 r, g, b;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  // The largest difference of the three channels.
  int distance(const Rgb& other) const;
};
Rgb colourAt(SDL_Surface* surface, int x, int y);

// Sets a variable of the environment (or clears it, for a null value) for
// as long as it lives, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* variable, const char* value) : name(variable) {
    if (const char* old = std::getenv(variable)) before = old;
    if (value != nullptr) {
      setenv(variable, value, 1);
    } else {
      unsetenv(variable);
    }
  }
  ~ScopedVariable() {
    if (before) {
      setenv(name, before->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name;
  std::optional<std::string> before;
};

// Splits captured standard output into lines (without the line breaks).
std::vector<std::string> lines(const std::string& text);

// Empties SDL's event queue.
void drainEvents();

// Events as a player makes them.
SDL_Event motionEvent(int x, int y, int xrel = 0, int yrel = 0);
SDL_Event buttonEvent(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
SDL_Event keyEvent(SDLKey key);
SDL_Event quitEvent();
// The window gained (gain 1) or lost (gain 0) what `state` names.
SDL_Event activeEvent(Uint8 state, Uint8 gain);
// The window was uncovered.
SDL_Event exposeEvent();
// SDL_PushEvent's answer: false when the queue is full.
bool queue(SDL_Event event);
int queuedEventCount();

// Queues one such event.
inline void pushMotion(int x, int y, int xrel = 0, int yrel = 0) {
  queue(motionEvent(x, y, xrel, yrel));
}
inline void pushButton(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  queue(buttonEvent(x, y, button));
}
inline void pushKey(SDLKey key) { queue(keyEvent(key)); }
inline void pushQuit() { queue(quitEvent()); }

}  // namespace testsupport
