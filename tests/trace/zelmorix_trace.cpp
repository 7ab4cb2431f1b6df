// zelmorix-trace: runs a game headless, one pass per script line, and
// prints the game's counters after every pass. A test tool, not the game.
//
//   zelmorix-trace [--lives N] [--speed F] [--demo] SCRIPT
//
// Each script line is one pass; before it, the line's events are queued:
// m<dx> a mouse motion, c a button press, k<sym> a key press, q a close
// request. An empty line queues nothing; a line starting with # is no pass.
// Exit codes: 0 when the script or the game ended, 2 on any error, 130 when
// Ctrl-C stopped it after a whole pass.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/pacer.h"
#include "game/game.h"
#include "objects/capsule.h"
#include "objects/grids.h"
#include "tools/interrupt.h"

namespace {

// No key can reach the queue while a pass runs: the pause and a waiting
// screen each end in their first turn or never, so a hundred turns in one
// pass mean the script left the game waiting.
const long TURNS_PER_PASS_LIMIT = 100;

struct Options {
  int lives = 3;
  double speed = 1.0;
  bool demo = false;
  std::string script;
};

struct ScriptPass {
  int lineNumber;
  std::vector<SDL_Event> events;
};

[[noreturn]] void fail(const std::string& message) {
  std::cout.flush();
  std::cerr << "zelmorix-trace: " << message << std::endl;
  SDL_Quit();
  std::exit(2);
}

[[noreturn]] void failAt(int lineNumber, const std::string& message) {
  fail("line " + std::to_string(lineNumber) + ": " + message);
}

bool readLong(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

bool readDouble(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0';
}

Options readOptions(int argc, char** argv) {
  Options options;
  const char* usage = "usage: zelmorix-trace [--lives N] [--speed F] [--demo] SCRIPT";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    long number = 0;
    if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--lives" && i + 1 < argc) {
      if (!readLong(argv[++i], 0, 9999, number)) fail(std::string("bad --lives: ") + argv[i]);
      options.lives = int(number);
    } else if (arg == "--speed" && i + 1 < argc) {
      if (!readDouble(argv[++i], options.speed) || !(options.speed > 0)) {
        fail(std::string("bad --speed: ") + argv[i]);
      }
    } else if (i == argc - 1 && arg.rfind("--", 0) != 0) {
      options.script = arg;
    } else {
      fail(usage);
    }
  }
  if (options.script.empty()) fail(usage);
  return options;
}

bool readEvent(const std::string& token, SDL_Event& event) {
  event = SDL_Event{};
  long number = 0;
  std::string rest = token.substr(1);
  switch (token[0]) {
    case 'm':
      if (!readLong(rest, -32768, 32767, number)) return false;
      event.type = SDL_MOUSEMOTION;
      event.motion.xrel = Sint16(number);
      return true;
    case 'c':
      if (!rest.empty()) return false;
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = SDL_PRESSED;
      return true;
    case 'k':
      if (!readLong(rest, 0, SDLK_LAST - 1, number)) return false;
      event.type = SDL_KEYDOWN;
      event.key.state = SDL_PRESSED;
      event.key.keysym.sym = SDLKey(number);
      return true;
    case 'q':
      if (!rest.empty()) return false;
      event.type = SDL_QUIT;
      return true;
    default: return false;
  }
}

// The whole script is read before the first pass, so a bad line stops the
// tool before it prints anything.
std::vector<ScriptPass> readScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  std::vector<ScriptPass> passes;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    ScriptPass pass{lineNumber, {}};
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
      SDL_Event event;
      if (!readEvent(token, event)) failAt(lineNumber, "cannot read \"" + token + "\"");
      pass.events.push_back(event);
    }
    passes.push_back(pass);
  }
  return passes;
}

// A clock that moves only when the game waits for its next turn, and that
// stops a pass whose waiting screen waits for a key the script never gives.
struct TurnCounter {
  Uint32 clock = 0;
  long turns = 0;
  int lineNumber = 0;
};

Pacer countingPacer(TurnCounter& counter) {
  auto now = [&counter]() -> Uint32 {
    if (++counter.turns > TURNS_PER_PASS_LIMIT) {
      failAt(counter.lineNumber, "the game still waits for a key the script does not give");
    }
    return counter.clock;
  };
  auto sleep = [&counter](Uint32 ms) { counter.clock += ms; };
  return Pacer(now, sleep);
}

int fallingCapsules() {
  int count = 0;
  for (const Capsule* capsule : capsuleGrid) count += capsule->getState() == CapsuleState::Falling;
  return count;
}

void printPass(int number, const Game& game) {
  const Paddle& paddle = game.getPaddle();
  std::printf(
      "pass=%d level=%d score=%d shown=%d lives=%d bricks=%d balls=%d speed=%.3f "
      "shooting=%d/%d shots=%d paddle=%.3f/%d/%d/%d",
      number, game.getLevel(), game.getScore(), game.getShownScore(), game.getLives(),
      game.getBricksLeft(), game.getBallsInPlay(), game.getBallSpeed(), int(game.getShootingOn()),
      game.getShootingTimer(), game.getShotsInFlight(), paddle.getX(), paddle.getWidth(),
      int(paddle.getDirection()), int(paddle.isShooting()));
  for (int index = 0; index < BALL_COUNT; ++index) {
    const Ball& ball = game.getBall(index);
    std::printf(" ball%d=%d/%.3f/%.3f", index, int(ball.getState()), ball.getX(), ball.getY());
  }
  std::printf(" falling=%d\n", fallingCapsules());
}

void queueEvents(const ScriptPass& pass) {
  for (SDL_Event event : pass.events) {
    if (SDL_PushEvent(&event) != 0) failAt(pass.lineNumber, "SDL's event queue refused an event");
  }
}

Outcome play(const Options& options, const std::vector<ScriptPass>& script, SDL_Surface* screen) {
  TurnCounter counter;
  Game game(screen, options.lives, options.speed);
  game.setPacer(countingPacer(counter));
  game.start();
  int number = 0;
  for (const ScriptPass& pass : script) {
    if (toolsupport::interrupted()) {
      std::fflush(stdout);
      std::fprintf(stderr, "zelmorix-trace: interrupted by Ctrl-C after pass %d of %zu\n", number,
                   script.size());
      SDL_Quit();
      std::exit(toolsupport::EXIT_INTERRUPTED);
    }
    counter.lineNumber = pass.lineNumber;
    counter.turns = 0;
    queueEvents(pass);
    Outcome result = game.playPass(options.demo);
    printPass(++number, game);
    if (result != Outcome::GoOn) return result;
  }
  return Outcome::GoOn;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = readOptions(argc, argv);
  std::vector<ScriptPass> script = readScript(options.script);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) < 0) fail(std::string("SDL_Init: ") + SDL_GetError());
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  if (screen == nullptr) fail(std::string("SDL_SetVideoMode: ") + SDL_GetError());
  toolsupport::catchInterrupt();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  Outcome result = play(options, script, screen);
  std::printf("end=%d\n", static_cast<int>(result));
  std::fflush(stdout);
  SDL_Quit();
  return 0;
}
