// Whether the X11 display named by DISPLAY answers, asked before SDL starts.
//
// SDL opens the display inside SDL_Init, where a display that takes the
// connection and never answers (a stopped X server, a stalled forwarded
// display) would hold the game for good, deaf to Ctrl-C and SIGTERM as SDL
// takes those for itself; and where a display that refuses the game (no
// server at that number, the wrong XAUTHORITY) leaves SDL to fall back on a
// driver that shows nothing, so that the player learnt only that no display
// was there. So the display is opened once in a child process first, with
// a deadline, and what became of it is told in the player's words.
#pragma once
#include <functional>
#include <string>

enum class DisplayAnswer {
  Opened,    // the display took the connection: SDL may open it
  NoServer,  // nothing listens at that name
  Refused,   // a server answered no (in `reason`, its own words)
  Silent,    // connected, and no answer before the deadline
  Unknown,   // the display could not be asked (no libX11, no process)
};

struct DisplayCheck {
  DisplayAnswer answer = DisplayAnswer::Unknown;
  std::string reason;
};

// How long a display has to answer.
constexpr int DISPLAY_DEADLINE_MS = 4000;

// Opens the display `name` in a child process with XOpenDisplay and says
// how that went within `deadlineMs`. `whileOpen` runs once the display has
// answered, while the child still holds its connection: an X server whose
// last client leaves resets, and refuses connections while it does, so the
// caller opens its own connection there before the child's goes.
DisplayCheck checkX11Display(const std::string& name, int deadlineMs = DISPLAY_DEADLINE_MS,
                             const std::function<void()>& whileOpen = {});

// Whether SDL would try X11 on the display: DISPLAY set, and no driver asked
// for but X11 (SDL_VIDEODRIVER may list several).
bool sdlWouldTryX11(const char* display, const char* videoDriver);

// The line that tells the player why the display `name` cannot be used;
// empty for an opened or an unknown one.
std::string displayFailureMessage(const std::string& name, const DisplayCheck& check);
