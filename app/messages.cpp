#include "messages.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ostream>
#include <string>

namespace {

// Beyond this a message is sent in parts, each of them whole or not at all.
constexpr std::size_t PART_BYTES = PIPE_BUF;

bool takesAWriteNow(int descriptor) {
  pollfd asked = {descriptor, POLLOUT, 0};
  if (poll(&asked, 1, 0) != 1) return false;
  return (asked.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0 && (asked.revents & POLLOUT) != 0;
}

void sendNowOrDrop(int descriptor, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size() && takesAWriteNow(descriptor)) {
    ssize_t written =
        write(descriptor, text.data() + sent, std::min(PART_BYTES, text.size() - sent));
    // The signal came before any byte was written, so the same part is polled for and tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    sent += std::size_t(written);
  }
}

class NonWaitingBuffer : public std::streambuf {
 public:
  explicit NonWaitingBuffer(int out) : descriptor(out) {}

 protected:
  int_type overflow(int_type character) override {
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
      pending.push_back(traits_type::to_char_type(character));
    }
    return traits_type::not_eof(character);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending.append(text, std::size_t(count));
    return count;
  }
  int sync() override {
    sendNowOrDrop(descriptor, pending);
    pending.clear();
    return 0;
  }

 private:
  int descriptor;
  std::string pending;
};

}  // namespace

MessagesWithoutWaiting::MessagesWithoutWaiting(std::ostream& given, int descriptor)
    : stream(given), buffer(std::make_unique<NonWaitingBuffer>(descriptor)), previous(nullptr) {
  std::signal(SIGPIPE, SIG_IGN);
  // Started in the background on a terminal that stops the jobs writing to
  // it (stty tostop), the first message would stop the whole game until
  // brought to the foreground: the message is let out instead.
  std::signal(SIGTTOU, SIG_IGN);
  stream.flush();
  previous = stream.rdbuf(buffer.get());
}

MessagesWithoutWaiting::~MessagesWithoutWaiting() {
  stream.flush();
  stream.rdbuf(previous);
}
