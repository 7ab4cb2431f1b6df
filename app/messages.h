// The program's messages on the standard output, which never stop the game.
//
// The output may be a pipe that no one reads any more, or one that is full
// because its reader is busy or stopped: a plain write would then end the
// program (SIGPIPE) or wait for ever; a terminal set to stop the background
// jobs that write to it (stty tostop) would stop the game (SIGTTOU) at its
// first message when it was started with `&`. Here a message is written only when
// the descriptor takes it at once, and dropped otherwise; the messages that
// are written keep their order and their text.
//
// The descriptor's flags are left alone: O_NONBLOCK belongs to the open
// file, which a pipe shares with the shell and the other programs writing
// into it. Instead each write is asked for with a poll that does not wait;
// a pipe that polls writable has a free page, and a write of up to PIPE_BUF
// bytes then goes through whole without waiting.
#pragma once
#include <iosfwd>
#include <memory>
#include <streambuf>

// While it lives, what is written on the stream goes to the descriptor at
// each flush (std::endl) as one message, or is dropped. A dropped message
// leaves the stream good: the next one is written if the descriptor takes
// it. Written to a pipe without reader, it gets EPIPE rather than SIGPIPE,
// which the program ignores from then on, as it ignores SIGTTOU.
class MessagesWithoutWaiting {
 public:
  MessagesWithoutWaiting(std::ostream& given, int descriptor);
  // Sends what is left, then gives the stream its own buffer back.
  ~MessagesWithoutWaiting();
  MessagesWithoutWaiting(const MessagesWithoutWaiting&) = delete;
  MessagesWithoutWaiting& operator=(const MessagesWithoutWaiting&) = delete;

 private:
  std::ostream& stream;
  std::unique_ptr<std::streambuf> buffer;
  std::streambuf* previous;
};
