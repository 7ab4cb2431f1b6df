// libFuzzer target: arbitrary bytes become one game, a sequence of passes
// with events queued before each, and the invariants are checked after
// every pass.
//
// Input: byte 0 chooses the settings (lives, speed factor, demonstration).
// Then, per pass, one byte: its low four bits are the number of events to
// queue, each read from the bytes that follow; its high four bits, when
// 12, 13 or 14, first apply a capsule effect (the next byte), let the next
// byte's number of passes go by without input, or send ball 0 below the
// paddle when it is on the field. Events: by the low three bits of their
// byte, a small motion (the next byte, signed), a large one (the next
// two), a press of the button in the high bits, N, P, Escape, the close
// request, or the key of the next byte.
//
// The game draws into a surface of the display's size and format that is
// not the display, so SDL's screen update costs nothing, and it runs with
// no pictures: every blit fails at once. Both keep each input fast.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "../reliability/invariants.h"
#include "../reliability/screen_watch.h"

namespace {

constexpr int MAX_PASSES = 2000;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size), at(0) {}
  bool empty() const { return at >= size; }
  std::uint8_t next() { return at < size ? data[at++] : 0; }

 private:
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

SDL_Surface* field = nullptr;
char workDir[] = "/tmp/zelmorix-fuzz-XXXXXX";

void removeWorkDir() { rmdir(workDir); }

void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event keyEvent(int key) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLKey(key);
  return event;
}

// Queues one event; true when it was N.
bool queueEvent(Bytes& in) {
  std::uint8_t code = in.next();
  SDL_Event event = {};
  switch (code & 7) {
    case 0:
    case 1:
      event.type = SDL_MOUSEMOTION;
      event.motion.xrel =
          (code & 7) == 0 ? Sint16(std::int8_t(in.next())) : Sint16(in.next() | (in.next() << 8));
      break;
    case 2:
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.button = Uint8(code >> 3);
      break;
    case 3: event = keyEvent(SDLK_n); break;
    case 4: event = keyEvent(SDLK_p); break;
    case 5: event = keyEvent(SDLK_ESCAPE); break;
    case 6: event.type = SDL_QUIT; break;
    default: event = keyEvent(in.next()); break;
  }
  push(event);
  // A key of any code may be N too.
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_n;
}

void fail(const std::string& problem, int pass) {
  std::cerr << "Invariant broken after pass " << pass << ": " << problem << std::endl;
  std::abort();
}

// Sends ball 0, when it is on the field, straight down past the paddle.
void loseBallZero(Game& game) {
  const Ball& ball = game.getBall(0);
  if (ball.getState() != BallState::Resting && ball.getState() != BallState::Moving) return;
  game.placeBall(0, ball.getX(), FIELD_BOTTOM - 10, 0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // A directory without images/: every picture is missing.
  if (mkdtemp(workDir) == nullptr || chdir(workDir) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::abort();
  }
  std::atexit(removeWorkDir);
  SDL_Surface* display = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  field = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP,
                               display->format->Rmask, display->format->Gmask,
                               display->format->Bmask, 0);
  // The game's messages, several per input, are of no use here.
  std::cout.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int livesChoices[] = {1, 3, 5};
  static const double factorChoices[] = {FACTOR_SLOW, FACTOR_NORMAL, FACTOR_FAST};
  Bytes in(data, size);
  std::uint8_t settings = in.next();
  bool demo = (settings / 9) % 2 == 1;
  ScreenWatch watch;
  Game game(field, livesChoices[settings % 3], factorChoices[(settings / 3) % 3]);
  game.setPacer(watch.pacer());
  game.start();
  InvariantChecker checker(demo);
  bool skipPending = false;
  int level = 0;
  Outcome result = Outcome::GoOn;
  for (int pass = 0; result == Outcome::GoOn && pass < MAX_PASSES && !in.empty(); ++pass) {
    std::uint8_t op = in.next();
    int extra = 0;
    if (op >> 4 == 12) game.giveCapsule(CapsuleKind(int(in.next() % 12) - 1));
    if (op >> 4 == 13) extra = in.next();
    if (op >> 4 == 14) loseBallZero(game);
    bool queuedN = false;
    for (int i = 0; i < (op & 15); ++i) queuedN = queueEvent(in) || queuedN;
    skipPending = skipPending || queuedN;
    for (int step = 0; step <= extra && result == Outcome::GoOn; ++step, ++pass) {
      watch.beginPass();
      result = game.playPass(demo);
      watch.endPass();
      // The first pass takes the queued events after its level test, so an N
      // among them may end the level that this same pass has just set up.
      bool nAfterLevelTest = step == 0 && queuedN;
      if (game.getLevel() != level && !nAfterLevelTest) skipPending = false;
      level = game.getLevel();
      std::string problem = checker.check(game, skipPending);
      if (!problem.empty()) fail(problem, pass);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  return 0;
}
