// zelmorix-soak --passes N --seed S [--dir D]
//
// Plays whole games with a seeded pseudo-random player on SDL's dummy
// display, checking the invariants after every pass, until N passes have
// been played. The directory D (the source tree by default) is where the
// game's images/ are read from. Exits 0 when every check held, 1 on the
// first violation, 2 on bad arguments or when SDL cannot start, 130 when
// Ctrl-C stopped it after a whole pass (with the report so far).
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "invariants.h"
#include "screen_watch.h"
#include "soak_player.h"
#include "support.h"
#include "tools/interrupt.h"

namespace {

struct Options {
  long passes = 100000;
  std::uint64_t seed = 1;
  std::string dir = ZELMORIX_SOURCE_DIR;
  long reportEvery = 0;
};

struct Tally {
  long passes = 0;
  long games = 0;
  long demos = 0;
  long victories = 0;
  long defeats = 0;
  long left = 0;
  long closed = 0;
  long unfinished = 0;
  long levelsEntered[LEVEL_COUNT] = {};
  long shotsSeen = 0;
  long gifts = 0;
  long pauses = 0;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--passes") options.passes = std::atol(value);
    else if (name == "--seed") options.seed = std::strtoull(value, nullptr, 10);
    else if (name == "--dir") options.dir = value;
    else if (name == "--report-every") options.reportEvery = std::atol(value);
    else return false;
  }
  return argc % 2 == 1 && options.passes > 0;
}

// The game's own messages, two per game, would drown the report.
class QuietOutput {
 public:
  QuietOutput() : saved(std::cout.rdbuf(sink.rdbuf())) {}
  ~QuietOutput() { std::cout.rdbuf(saved); }

 private:
  std::ostringstream sink;
  std::streambuf* saved;
};

void countOutcome(const Game& game, Outcome result, Tally& tally) {
  if (result == Outcome::Quit) ++tally.closed;
  else if (result == Outcome::GoOn) ++tally.unfinished;
  else if (game.getLives() == 0) ++tally.defeats;
  else if (game.getLevel() == LEVEL_COUNT - 1 && game.getBricksLeft() == 0) ++tally.victories;
  else ++tally.left;
}

// Plays one game until it ends or the passes run out; false on a violation.
bool playGame(SDL_Surface* screen, SoakPlayer& player, const Options& options, Tally& tally) {
  GameSettings settings = player.newGame();
  ScreenWatch watch;
  Game game(screen, settings.lives, settings.speedFactor);
  game.setPacer(watch.pacer());
  game.start();
  InvariantChecker checker(settings.demo);
  ++tally.games;
  if (settings.demo) ++tally.demos;
  int level = -1;
  Outcome result = Outcome::GoOn;
  // N leaves bricksLeft at 0 until the next pass sets up the next level,
  // or wins the game on the last one; a pause may also have swallowed it.
  bool skipPending = false;
  while (result == Outcome::GoOn && tally.passes < options.passes && !toolsupport::interrupted()) {
    if (game.getLevel() != level) {
      level = game.getLevel();
      skipPending = false;
      ++tally.levelsEntered[level];
    }
    PassPlan plan = player.queuePass(game);
    skipPending = skipPending || plan.skipsLevel;
    tally.gifts += plan.giftKind >= 0;
    tally.pauses += plan.pauses;
    watch.beginPass();
    result = game.playPass(settings.demo);
    watch.endPass();
    ++tally.passes;
    tally.shotsSeen += game.getShotsInFlight();
    std::string problem = checker.check(game, skipPending);
    if (!problem.empty()) {
      std::cerr << "Violation after pass " << tally.passes << " (game " << tally.games << ", level "
                << game.getLevel() << ", seed " << options.seed << "): " << problem << std::endl;
      return false;
    }
    if (options.reportEvery > 0 && tally.passes % options.reportEvery == 0) {
      std::cerr << tally.passes << " passes, " << tally.games << " games" << std::endl;
    }
  }
  countOutcome(game, result, tally);
  testsupport::drainEvents();
  return true;
}

void report(const Tally& tally, double seconds) {
  std::cerr << "passes " << tally.passes << ", games " << tally.games << " (" << tally.demos
            << " demonstrations): " << tally.victories << " won, " << tally.defeats << " lost, "
            << tally.left << " left with Escape, " << tally.closed << " closed, "
            << tally.unfinished << " unfinished\n";
  std::cerr << "levels entered:";
  for (long count : tally.levelsEntered) std::cerr << ' ' << count;
  std::cerr << "\npauses " << tally.pauses << ", capsule gifts " << tally.gifts
            << ", shot-passes in flight " << tally.shotsSeen << "\n";
  std::cerr << "time " << seconds << " s, " << (seconds * 1e6 / double(tally.passes))
            << " us per pass" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: zelmorix-soak --passes N --seed S [--dir D] [--report-every K]"
              << std::endl;
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (chdir(options.dir.c_str()) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::cerr << "cannot start in " << options.dir << ": " << SDL_GetError() << std::endl;
    return 2;
  }
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  toolsupport::catchInterrupt();
  SoakPlayer player(options.seed);
  Tally tally;
  Uint32 started = SDL_GetTicks();
  bool held = true;
  {
    QuietOutput quiet;
    while (held && tally.passes < options.passes && !toolsupport::interrupted()) {
      held = playGame(screen, player, options, tally);
    }
  }
  const bool interrupted = held && tally.passes < options.passes;
  if (interrupted) {
    std::cerr << "interrupted by Ctrl-C after " << tally.passes << " of " << options.passes
              << " passes\n";
  }
  report(tally, (SDL_GetTicks() - started) / 1000.0);
  SDL_Quit();
  if (!held) return 1;
  return interrupted ? toolsupport::EXIT_INTERRUPTED : 0;
}
