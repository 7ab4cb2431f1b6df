// The window's own events, answered alike by every loop of the program.
#pragma once
#include <SDL.h>

// The window was uncovered, restored from an icon, or given the input
// focus back: nothing of it is painted again but what the program sends.
// On Wayland the title bar and its close button, which libdecor draws
// beside the window, go when another window opens and closes; only the
// return of the focus tells of it, and only a push brings them back. The
// screen is told so by whoever takes the event (screen/turn.h), and a loop
// that does not push on every turn pushes on it.
bool repaintAsked(const SDL_Event& event);

// The window lost the keyboard or was made an icon: play no one sees.
bool focusLost(const SDL_Event& event);

// What an event of the window system means to the program's loops, each of
// which reads these and decides only what they mean on its own screen.
enum class InputKind {
  Quit,       // a close request: the window's, SIGTERM or SIGINT
  Repaint,    // repaintAsked's events
  FocusLost,  // focusLost's events
  Key,        // a key pressed
  Press,      // a mouse button pressed
  Motion,     // the pointer moved
  Other,      // the rest: releases, the pointer coming and going, ...
};

struct Input {
  InputKind kind = InputKind::Other;
  SDLKey key = SDLK_UNKNOWN;      // of a Key
  SDL_MouseButtonEvent press{};   // of a Press: which button, where
  SDL_MouseMotionEvent motion{};  // of a Motion: where to, and by how much
};

// The event's meaning. It only reads the event: what a meaning asks of the
// screen is done by the one who takes it.
Input translate(const SDL_Event& event);

// The next event waiting (takeEvent), translated; false when none is left.
bool nextInput(Input& input);
