// Every line the program writes on the standard output, in one table: the
// banners, the pictures that cannot be read or shown, the level table's
// errors and the start of a game. The texts are French and written as the
// game has always written them, misspellings and trailing space included:
// players' scripts and the game's own tests compare them byte for byte.
#pragma once
#include <initializer_list>
#include <string>

enum class Message {
  StartBanner,
  EndBanner,
  ScreenNotOpened,  // followed by the video driver's own reason
  NoVisibleDisplay,
  DisplayNoServer,  // %s: the display's name, as DISPLAY gives it
  DisplayRefused,   // %s: the name, then the reason's words (or nothing)
  DisplaySilent,    // %s: the name
  RefusedUnauthorised,
  RefusedTooManyClients,
  VideoNotStarted,
  GameStarted,
  GamePictureMissing,
  GamePicturesLoaded,
  BadBrickCell,
  BadCapsuleCell,
  MenuBackgroundMissing,
  MenuTitleMissing,
  LivesLabelMissing,
  SpeedLabelMissing,
  DisplayLabelMissing,
  MenuBackgroundNotShown,
  MenuTitleNotShown,
  LivesLabelNotShown,
  SpeedLabelNotShown,
  DisplayLabelNotShown,
  ButtonPictureMissing,
  ButtonNotShown,
};

// The message's text; a '\n' in it separates its lines, and a %s stands for
// a word the message is told.
const char* textOf(Message message);

// The text with each %s replaced by the next of the words.
std::string filled(Message message, std::initializer_list<std::string> words);

// Writes the message, each of its lines ended and flushed (std::endl), so
// that every line leaves the program as soon as it is written. `tail`
// follows the last line's text, on that line.
void say(Message message, const char* tail = "");

// A line made from the table (filled) written as say writes one.
void say(const std::string& line);
