// The window's own events, answered alike by every loop of the program.
#pragma once
#include <SDL.h>

// The window was uncovered, restored from an icon, or given the input
// focus back: nothing of it is painted again but what the program sends.
// On Wayland the title bar and its close button, which libdecor draws
// beside the window, go when another window opens and closes; only the
// return of the focus tells of it, and only a push brings them back. On
// such an event the next whole push sends the whole screen, and the answer
// is true; a loop that does not push on every turn pushes on that answer.
bool repaintAsked(const SDL_Event& event);

// The window lost the keyboard or was made an icon: play no one sees.
bool focusLost(const SDL_Event& event);
