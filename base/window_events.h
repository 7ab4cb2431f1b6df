// The window's own events, answered alike by every loop of the program.
#pragma once
#include <SDL.h>

// The window was uncovered, or restored from an icon: nothing of it is
// painted again but what the program sends. On such an event the next
// whole push sends the whole screen, and the answer is true; a loop that
// does not push on every turn pushes on that answer.
bool repaintAsked(const SDL_Event& event);

// The window lost the keyboard or was made an icon: play no one sees.
bool focusLost(const SDL_Event& event);
