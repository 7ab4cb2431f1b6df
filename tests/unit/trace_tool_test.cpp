// Whole games through the trace tool: its script, its output and its errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "support.h"

namespace {

// An exit code of -1 means that the tool was not there or did not exit normally; passes and end
// are picked out of out, which keeps the full output.
struct TraceRun {
  int exitCode;
  std::vector<std::string> passes;  // the lines of the passes
  std::string end;                  // the end line
  std::string out;
  std::string err;
};

std::string toolPath() {
  // The tool is built beside the unit tests.
  char self[4096];
  // readlink writes no terminating zero, so the string below is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "zelmorix-trace";
  std::string path(self, size_t(length));
  return path.substr(0, path.rfind('/') + 1) + "zelmorix-trace";
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The arguments go to the shell as they stand, so options are separated by spaces and a script's
// path must contain none.
TraceRun trace(const std::string& arguments) {
  if (access(toolPath().c_str(), X_OK) != 0) {
    // ADD_FAILURE records the failure and goes on, which a function returning a value needs; the
    // ASSERT macros work only in void functions.
    ADD_FAILURE() << toolPath() << " is not built: build the target zelmorix-trace";
    return TraceRun{-1, {}, "", "", ""};
  }
  // The process id keeps test binaries running side by side out of each other's files. Within one
  // process the names are reused, so both files are read and removed before the next run.
  std::string out = "/tmp/zelmorix-trace-out-" + std::to_string(getpid());
  std::string command = toolPath() + " " + arguments + " >" + out + " 2>" + out + ".err";
  int status = std::system(command.c_str());
  TraceRun run{
      WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, "", slurp(out), slurp(out + ".err")};
  std::remove(out.c_str());
  std::remove((out + ".err").c_str());
  for (const std::string& line : testsupport::lines(run.out)) {
    if (line.rfind("pass=", 0) == 0) run.passes.push_back(line);
    if (line.rfind("end=", 0) == 0) run.end = line;
  }
  return run;
}

std::string script(const std::string& name) {
  return std::string(ZELMORIX_SOURCE_DIR) + "/tests/trace/scripts/" + name;
}

// A script of the test's own, in the temporary directory.
std::string writeScript(const std::string& text) {
  // Every call in one process writes to the same path, so a new script replaces the one before it
  // and must be run before the next is written.
  std::string path =
      std::string(testing::TempDir()) + "zelmorix-script-" + std::to_string(getpid());
  // The unnamed stream closes at the end of this statement, so the text is on disk before the tool
  // opens it.
  std::ofstream(path) << text;
  return path;
}

// The fields of one pass line, by name.
std::map<std::string, std::string> fields(const std::string& line) {
  std::map<std::string, std::string> result;
  std::istringstream in(line);
  std::string field;
  while (in >> field) {
    // The first equals sign divides name from value: "paddle=303.000/75/1/0" gives "paddle" and
    // "303.000/75/1/0", which split() then takes apart.
    size_t equals = field.find('=');
    result[field.substr(0, equals)] = field.substr(equals + 1);
  }
  return result;
}

// An empty text gives no parts, and a separator at the very end adds no empty one.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

TEST(TraceTool, PrintsEveryFieldOfAPassInItsFormat) {
  // A script of one empty line plays one pass without input.
  TraceRun run = trace("--lives 5 --speed 1.5 " + writeScript("\n"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.passes.size(), 1u);
  EXPECT_EQ(run.passes[0],
            "pass=1 level=0 score=0 shown=0 lives=5 bricks=72 balls=1 speed=6.000 shooting=0/0 "
            "shots=0 paddle=303.000/75/1/0 ball0=2/303.000/579.000 ball1=0/303.000/579.000 "
            "ball2=0/303.000/579.000 ball3=0/303.000/579.000 ball4=0/303.000/579.000 falling=0");
  // The script ran out before the game ended, which is neither the 0 of Escape or victory nor the
  // 1 of a close request.
  EXPECT_EQ(run.end, "end=-1");
  std::vector<std::string> lines = testsupport::lines(run.out);
  auto start = std::find(lines.begin(), lines.end(), "Le jeu est lancé");
  ASSERT_NE(start, lines.end());
  EXPECT_EQ(*(start + 1), run.passes[0]) << "the start message comes before the first pass";
}

TEST(TraceTool, NAndSpaceThroughEveryLevelReachTheVictoryScreen) {
  TraceRun run = trace(script("all_levels.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The passes are indexed up to 18 below, so a wrong count has to stop the test here.
  ASSERT_EQ(run.passes.size(), 21u);
  EXPECT_EQ(run.end, "end=0");
  const int bricks[LEVEL_COUNT] = {72, 72, 72, 62, 80, 46, 40, 44, 50, 84};
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    // The pass of each Space, and the first pass for level 0.
    auto pass = fields(run.passes[size_t(2 * level)]);
    EXPECT_EQ(pass["level"], std::to_string(level));
    EXPECT_EQ(pass["bricks"], std::to_string(bricks[level])) << "level " << level;
    if (level > 0) {
      EXPECT_EQ(split(pass["ball0"], '/')[0], "2") << "ball 0 rests after the reset";
    }
  }
  auto last = fields(run.passes.back());
  EXPECT_EQ(last["level"], "9");
  EXPECT_EQ(last["pass"], "21");
}

TEST(TraceTool, PauseAndResumeOnOneLineThenTheCloseRequest) {
  TraceRun run = trace(script("pause_and_close.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.passes.size(), 4u);
  EXPECT_EQ(run.end, "end=1");
  // A game starts with the paddle at 303, so by the third pass it has moved 50 to the left.
  EXPECT_EQ(split(fields(run.passes[2])["paddle"], '/')[0], "253.000");
}

// A q among the events that the pause or a waiting screen takes ends the run
// with the close result, even behind the key that ends the screen.
TEST(TraceTool, ACloseRequestTakenByAScreenEndsTheRun) {
  struct Case {
    std::string script;
    size_t passes;
  };
  std::string toLastLevel;
  // Key 110 is N and key 32 is Space, so each level skipped costs two lines and two passes.
  for (int level = 1; level < LEVEL_COUNT; ++level) toLastLevel += "k110\nk32\n";
  // The closing "c" line is there to be left unplayed: if the q were lost, it would add a pass and
  // the count would be wrong. The victory case has 18 passes to reach the last level and two more
  // on it.
  const Case cases[] = {
      {"k112 q\nc\n", 1},                                   // the pause
      {"k112 k112 q\nc\n", 1},                              // the pause, P first
      {"k110\nk32 q\nc\n", 2},                              // the next-level screen, Space first
      {toLastLevel + "k110\nk27 q\nc\n", 2 * LEVEL_COUNT},  // the victory screen
  };
  for (const Case& c : cases) {
    TraceRun run = trace(writeScript(c.script));
    ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
    EXPECT_EQ(run.end, "end=1") << c.script;
    EXPECT_EQ(run.passes.size(), c.passes) << c.script;
  }
}

TEST(TraceTool, TheDemonstrationSteersThePaddleAfterBallZero) {
  // The click launches the ball, and each of the 400 empty lines is one more pass in which it
  // moves by itself.
  std::string lines = "c\n";
  for (int i = 0; i < 400; ++i) lines += "\n";
  std::string path = writeScript(lines);
  TraceRun demo = trace("--demo " + path);
  ASSERT_EQ(demo.exitCode, 0) << demo.err;
  int steered = 0;
  bool movingBefore = false;
  for (const std::string& line : demo.passes) {
    auto pass = fields(line);
    std::vector<std::string> ball = split(pass["ball0"], '/');
    std::vector<std::string> paddle = split(pass["paddle"], '/');
    // The pass of the click launches the ball after the autopilot's turn.
    bool moving = ball[0] == "3";
    // Two moving passes in a row are needed, because in the launch pass the autopilot still saw a
    // resting ball.
    bool steers = moving && movingBefore;
    movingBefore = moving;
    if (!steers) continue;
    int width = std::stoi(paddle[1]);
    double target = Game::autopilotTarget(std::stod(ball[1]), width);
    // The paddle's centre can come no nearer to a side than half its width, in whole numbers: a
    // width of 75 gives 37. The target is held to these limits before it is compared.
    double low = width / 2 + FIELD_EDGE;
    double high = FIELD_RIGHT - width / 2;
    target = target <= low ? low : target >= high ? high : target;
    // The trace prints three decimals, so the values can differ by the rounding.
    ASSERT_NEAR(std::stod(paddle[0]), target, 0.001) << line;
    ++steered;
  }
  // Without this the test would pass even if the ball had never been launched.
  EXPECT_GT(steered, 300);
  // The same script is still at this path, so the two runs differ only in the option.
  TraceRun player = trace(path);
  for (const std::string& line : player.passes) {
    ASSERT_EQ(split(fields(line)["paddle"], '/')[0], "303.000") << "nobody steers";
  }
}

TEST(TraceTool, EscapeEndsTheGameAtOnce) {
  TraceRun run = trace(writeScript("k27\nc\n"));
  EXPECT_EQ(run.exitCode, 0);
  // The click on the second line is never played, since the game is over in the pass that takes
  // the Escape.
  EXPECT_EQ(run.passes.size(), 1u);
  EXPECT_EQ(run.end, "end=0");
}

TEST(TraceTool, ErrorsNameTheLineAndExitWithTwo) {
  struct Case {
    std::string script;
    std::string line;
  };
  std::string overflow;
  for (int i = 0; i < 129; ++i) overflow += "m1 ";
  const Case cases[] = {
      {"c\n# a comment\nk110 x5\n", "line 3"},
      {"m\n", "line 1"},
      {"m12a\n", "line 1"},
      {"k\n", "line 1"},
      {"cc\n", "line 1"},
      {"q1\n", "line 1"},
      {"\n" + overflow + "\n", "line 2"},
      // The next-level screen opens and no Space is ever queued.
      {"k110\n\n", "line 2"},
  };
  for (const Case& c : cases) {
    TraceRun run = trace(writeScript(c.script));
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.err.find(c.line), std::string::npos) << c.script << " gave: " << run.err;
  }
  // Failures that belong to no script line, such as a missing file, a value that is no number or
  // an option without its value, give the same exit code.
  EXPECT_EQ(trace("/nonexistent/script").exitCode, 2);
  EXPECT_EQ(trace("--lives x " + writeScript("\n")).exitCode, 2);
  EXPECT_EQ(trace("--speed").exitCode, 2);
}

}  // namespace
