/*
 * Sets the variable through the environment; overwrite 0 spares an existing value.
 */
#include "focus_click.h"

#include <cstdlib>

void letTheFocusingClickThrough() { setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", 0); }
