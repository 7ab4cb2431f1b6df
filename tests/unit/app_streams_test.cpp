// The standard descriptors and the messages: a closed descriptor is opened
// on /dev/null; a message goes out whole and in order when the output takes
// it, is dropped at once when a pipe is full, and costs nothing but its loss
// when the pipe's reader is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/standard_streams.h"

namespace {

// ---- Closed standard descriptors ----

std::string target(int descriptor) {
  char path[PATH_MAX] = "";
  std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
  return length < 0 ? "" : std::string(path, std::size_t(length));
}

struct ClosedCase {
  const char* name;
  std::vector<int> closed;
};

void PrintTo(const ClosedCase& c, std::ostream* out) { *out << c.name; }

class ClosedDescriptors : public testing::TestWithParam<ClosedCase> {};

// In a child process, whose standard descriptors the test may close: the
// child's exit status says what it found.
TEST_P(ClosedDescriptors, AreOpenedOnDevNullAndTheOthersLeftAlone) {
  std::string before[3] = {target(0), target(1), target(2)};
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int descriptor : GetParam().closed) close(descriptor);
    openClosedStandardDescriptors();
    int wrong = 0;
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
      bool closed = false;
      for (int each : GetParam().closed) closed = closed || each == descriptor;
      if (target(descriptor) != (closed ? "/dev/null" : before[descriptor]))
        wrong |= 1 << descriptor;
    }
    // The next file opened takes a number above them.
    int next = open("/dev/null", O_RDONLY);
    if (next < 3) wrong |= 8;
    _exit(wrong);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bits of the descriptors found wrong (8: the next file)";
}

std::string closedName(const testing::TestParamInfo<ClosedCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Streams, ClosedDescriptors,
                         testing::Values(ClosedCase{"None", {}}, ClosedCase{"Input", {0}},
                                         ClosedCase{"Output", {1}}, ClosedCase{"Errors", {2}},
                                         ClosedCase{"OutputAndErrors", {1, 2}},
                                         ClosedCase{"All", {0, 1, 2}}),
                         closedName);

// ---- Messages ----

class MessagesTest : public testing::Test {
 protected:
  MessagesTest() {
    EXPECT_EQ(pipe(ends), 0);
    previousPipeAction = std::signal(SIGPIPE, SIG_DFL);
  }
  ~MessagesTest() override {
    for (int end : ends) {
      if (end >= 0) close(end);
    }
    std::signal(SIGPIPE, previousPipeAction);
  }
  // What the pipe holds, without waiting.
  std::string readAll() {
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string all;
    char chunk[65536];
    ssize_t got = 0;
    while ((got = read(ends[0], chunk, sizeof chunk)) > 0) all.append(chunk, std::size_t(got));
    return all;
  }
  // Fills the pipe to the last byte.
  void fill() {
    int flags = fcntl(ends[1], F_GETFL);
    fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
    std::string block(4096, 'x');
    while (write(ends[1], block.data(), block.size()) > 0) {
    }
    while (write(ends[1], "x", 1) > 0) {
    }
    fcntl(ends[1], F_SETFL, flags);
  }
  int ends[2] = {-1, -1};
  std::ostringstream stream;
  void (*previousPipeAction)(int) = SIG_DFL;
};

TEST_F(MessagesTest, GoOutWholeAndInOrderWhenThePipeTakesThem) {
  std::string longLine(3 * PIPE_BUF, 'z');
  {
    MessagesWithoutWaiting messages(stream, ends[1]);
    stream << "Zelmorix" << std::endl << std::endl << "é" << 3 << '\n' << longLine << std::endl;
    stream << "left unflushed";
  }
  EXPECT_EQ(readAll(), "Zelmorix\n\né3\n" + longLine + "\nleft unflushed");
  EXPECT_TRUE(stream.good());
}

TEST_F(MessagesTest, AreDroppedAtOnceWhenThePipeIsFullAndGoOutOnceItIsRead) {
  MessagesWithoutWaiting messages(stream, ends[1]);
  fill();
  stream << "lost" << std::endl;  // a write that waited would never return
  EXPECT_TRUE(stream.good());
  std::string held = readAll();
  EXPECT_EQ(held.find("lost"), std::string::npos);
  stream << "after" << std::endl;
  EXPECT_EQ(readAll(), "after\n");
}

TEST_F(MessagesTest, CostNothingButTheirLossWhenTheReaderIsGone) {
  close(ends[0]);
  ends[0] = -1;
  MessagesWithoutWaiting messages(stream, ends[1]);
  // Without a reader a plain write ends the process with SIGPIPE.
  stream << "nobody" << std::endl;
  stream << "reads" << std::endl;
  EXPECT_TRUE(stream.good());
}

// ---- A background job on a terminal that stops its writers ----

// A session of its own on a new terminal, set to stop the background jobs
// that write to it (stty tostop), runs the messages in a background job:
// the answer is 0 when the message went out and the job ended, 1 when the
// job was stopped instead, 2 when anything else went wrong.
int backgroundMessageOutcome() {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 2;
  std::string terminalName = ptsname(master);
  pid_t leader = fork();
  if (leader == 0) {
    setsid();
    int terminal = open(terminalName.c_str(), O_RDWR);  // the session's own terminal
    termios settings{};
    if (terminal < 0 || tcgetattr(terminal, &settings) != 0) _exit(2);
    settings.c_lflag |= TOSTOP;
    if (tcsetattr(terminal, TCSANOW, &settings) != 0) _exit(2);
    pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      std::ostringstream stream;
      MessagesWithoutWaiting messages(stream, terminal);
      stream << "Le jeu est lancé" << std::endl;
      _exit(0);
    }
    setpgid(job, job);
    int status = 0;
    waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
      kill(job, SIGKILL);
      waitpid(job, nullptr, 0);
      _exit(1);
    }
    _exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 2);
  }
  int status = 0;
  waitpid(leader, &status, 0);
  std::string shown(256, '\0');
  fcntl(master, F_SETFL, O_NONBLOCK);
  ssize_t got = read(master, shown.data(), shown.size());
  close(master);
  if (!WIFEXITED(status)) return 2;
  if (WEXITSTATUS(status) == 0 &&
      (got <= 0 || shown.find("Le jeu est lancé") == std::string::npos)) {
    return 2;
  }
  return WEXITSTATUS(status);
}

TEST(BackgroundMessages, NeverStopTheGameStartedInTheBackground) {
  EXPECT_EQ(backgroundMessageOutcome(), 0);
}

}  // namespace
