#include "display_probe.h"

#include <dlfcn.h>
#include <poll.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <sstream>

#include "../base/library_symbol.h"
#include "../base/message_table.h"

namespace {

// The child's exit codes.
constexpr int OPENED = 0;
constexpr int NOT_OPENED = 1;
constexpr int NO_LIBRARY = 2;

// Xlib writes text on a refusal, never this byte.
constexpr char OPENED_MARK = '\x06';

// In the child: what Xlib (through xcb) writes on a refusal, the server's
// own words, goes into the pipe.
// Once open, the child says so with OPENED_MARK and keeps its connection
// until the game lets it go by closing `release`.
[[noreturn]] void openInChild(const std::string& name, int words, int release) {
  // A game ended by the player while it waited takes this process along.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(words, STDERR_FILENO);
  close(words);
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) _exit(NO_LIBRARY);
  auto openDisplay = librarySymbol<void* (*)(const char*)>(x11, "XOpenDisplay");
  if (openDisplay == nullptr) _exit(NO_LIBRARY);
  if (openDisplay(name.c_str()) == nullptr) _exit(NOT_OPENED);
  if (write(STDERR_FILENO, &OPENED_MARK, 1) == 1) {
    char ignored = 0;
    while (read(release, &ignored, 1) < 0 && errno == EINTR) {
    }
  }
  _exit(OPENED);
}

// Reads the child's words until it closes the pipe by ending or says the
// display is open, or until the deadline; true when it did so in time.
bool readUntilEnd(int in, int deadlineMs, std::string& words) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
  char buffer[256];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting = {in, POLLIN, 0};
    int ready = poll(&waiting, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    words.append(buffer, std::size_t(got));
    if (words.back() == OPENED_MARK) return true;
  }
}

DisplayCheck fromExit(int status, std::string words) {
  DisplayCheck check;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == NO_LIBRARY) return check;
  if (WEXITSTATUS(status) == OPENED) {
    check.answer = DisplayAnswer::Opened;
    return check;
  }
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
  // Xlib says nothing when no server took the connection; a server that
  // refuses gives its reason.
  check.answer = words.empty() ? DisplayAnswer::NoServer : DisplayAnswer::Refused;
  check.reason = words;
  return check;
}

bool mentions(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The server's reason in the player's words.
std::string refusal(const std::string& reason) {
  if (mentions(reason, "uthoriz") || mentions(reason, "protocol specified") ||
      mentions(reason, "MAGIC-COOKIE")) {
    return textOf(Message::RefusedUnauthorised);
  }
  if (mentions(reason, "aximum number of clients")) {
    return textOf(Message::RefusedTooManyClients);
  }
  return "";
}

}  // namespace

DisplayCheck checkX11Display(const std::string& name, int deadlineMs,
                             const std::function<void()>& whileOpen) {
  int ends[2];
  int release[2];
  if (pipe(ends) != 0) return {};
  if (pipe(release) != 0) {
    close(ends[0]);
    close(ends[1]);
    return {};
  }
  pid_t child = fork();
  if (child < 0) {
    for (int end : {ends[0], ends[1], release[0], release[1]}) close(end);
    return {};
  }
  if (child == 0) {
    close(ends[0]);
    close(release[1]);
    openInChild(name, ends[1], release[0]);
  }
  close(ends[1]);
  close(release[0]);
  std::string words;
  bool ended = readUntilEnd(ends[0], deadlineMs, words);
  close(ends[0]);
  if (ended && !words.empty() && words.back() == OPENED_MARK && whileOpen) whileOpen();
  close(release[1]);
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ended) return DisplayCheck{DisplayAnswer::Silent, ""};
  return fromExit(status, words);
}

bool sdlWouldTryX11(const char* display, const char* videoDriver) {
  if (display == nullptr || *display == '\0') return false;
  if (videoDriver == nullptr || *videoDriver == '\0') return true;
  std::istringstream drivers(videoDriver);
  std::string driver;
  while (std::getline(drivers, driver, ',')) {
    if (strcasecmp(driver.c_str(), "x11") == 0) return true;
  }
  return false;
}

std::string displayFailureMessage(const std::string& name, const DisplayCheck& check) {
  switch (check.answer) {
    case DisplayAnswer::NoServer: return filled(Message::DisplayNoServer, {name});
    case DisplayAnswer::Refused:
      return filled(Message::DisplayRefused, {name, refusal(check.reason)});
    case DisplayAnswer::Silent: return filled(Message::DisplaySilent, {name});
    case DisplayAnswer::Opened:
    case DisplayAnswer::Unknown: break;
  }
  return "";
}
