// zelmorix-bench: what one pass of the play loop costs on SDL's dummy
// display, against the floor of filling the display and pushing all of it.
//
//   pass           one playPass of the busy scene: drawing, the rules, the
//                  press, and the 116-rectangle screen update
//   pass_no_update the same pass drawn off the display, without the screen
//                  update
//   floor          the 800 x 600 display filled black and pushed whole
//   scale_1080p    the busy scene's frame scaled whole into a 1920 x 1080
//                  window framebuffer of 32 bits, as full screen shows it
//                  on a 24-bit display
//   scale_1080p_16, scale_1080p_30  the same into the framebuffers of 16-
//                  and 30-bit displays
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "busy_scene.h"
#include "screen/frame_scale.h"
#include "tools/interrupt.h"

namespace {

SDL_Surface* screen = nullptr;

// After Ctrl-C the running benchmark and those after it end at once,
// reported as skipped; the ones already run keep their figures.
bool skipWhenInterrupted(benchmark::State& state) {
  if (!toolsupport::interrupted()) return false;
  state.SkipWithError("interrupted by Ctrl-C");
  return true;
}

// Times one playPass of the busy scene per iteration, drawn into `surface`;
// setting up the next pass is left out of the time.
void timePasses(benchmark::State& state, SDL_Surface* surface) {
  BusyScene scene(surface);
  for (auto _ : state) {
    if (skipWhenInterrupted(state)) break;
    state.PauseTiming();
    scene.prepareNextPass();
    state.ResumeTiming();
    scene.game().playPass(false);
  }
}

void pass(benchmark::State& state) { timePasses(state, screen); }

// The same pass drawn into a surface of the display's size and format that
// is not the display, which SDL's screen update leaves alone.
void passNoUpdate(benchmark::State& state) {
  SDL_Surface* offScreen =
      SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, screen->format->BitsPerPixel,
                           screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
  timePasses(state, offScreen);
  SDL_FreeSurface(offScreen);
}

void floorFill(benchmark::State& state) {
  for (auto _ : state) {
    if (skipWhenInterrupted(state)) break;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_UpdateRect(screen, 0, 0, 0, 0);
  }
}

void scale1080p(benchmark::State& state, const WindowPixelLayout& layout) {
  BusyScene scene(screen);
  scene.game().playPass(false);
  std::vector<Uint8> window(std::size_t(1920) * 1080 * std::size_t(layout.bytesPerPixel));
  WindowPixels pixels{window.data(), 1920 * layout.bytesPerPixel, 1920, 1080, layout};
  FrameScaler scaler(*screen->format, screen->w, screen->h, 1920, 1080, SHOWN_SCALE_RULE);
  for (auto _ : state) {
    if (skipWhenInterrupted(state)) break;
    scaler.drawWhole(*screen, pixels);
    benchmark::DoNotOptimize(window.data());
  }
}

// Whether a run ended early (interrupted): Google Benchmark 1.8 replaced
// the run's error flag (1.7, Debian 12) by the reason it was skipped (1.9,
// Debian 13). The first overload exists only where a run has the reason.
template <typename BenchmarkRun>
auto endedEarly(const BenchmarkRun& run, int) -> decltype(static_cast<bool>(run.skipped)) {
  return static_cast<bool>(run.skipped);
}
template <typename BenchmarkRun>
bool endedEarly(const BenchmarkRun& run, long) {
  return run.error_occurred;
}

// Keeps each run's time per pass, to print the ratio at the end.
// With repetitions, the mean of each is kept.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  KeepingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (!endedEarly(run, 0) && (run.run_type == Run::RT_Iteration || mean)) {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (chdir(ZELMORIX_SOURCE_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  toolsupport::catchInterrupt();
  // The game's messages, two each time the scene is built, are kept off
  // the report, which goes to the real standard output.
  std::streambuf* standardOutput = std::cout.rdbuf();
  std::ostream console(standardOutput);
  std::ostringstream quiet;
  std::cout.rdbuf(quiet.rdbuf());
  benchmark::RegisterBenchmark("pass", pass)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("pass_no_update", passNoUpdate)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("floor", floorFill)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("scale_1080p", scale1080p, WindowPixelLayout{})
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("scale_1080p_16", scale1080p, RGB565_LAYOUT)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("scale_1080p_30", scale1080p, RGB2101010_LAYOUT)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  KeepingReporter reporter;
  reporter.SetOutputStream(&console);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const std::size_t finished = reporter.times.size();
  double passTime = reporter.times["pass"];
  double floorTime = reporter.times["floor"];
  if (toolsupport::interrupted()) {
    console << "interrupted by Ctrl-C after " << finished << " of 6 benchmarks" << std::endl;
  } else if (floorTime > 0) {
    console << "cores: " << std::thread::hardware_concurrency() << "\n"
            << "pass / floor: " << passTime / floorTime << std::endl;
  }
  std::cout.rdbuf(standardOutput);
  SDL_Quit();
  return toolsupport::interrupted() ? toolsupport::EXIT_INTERRUPTED : 0;
}
