// The click that gives the window the focus back.
#pragma once

// SDL 2 drops a click that comes within a few milliseconds of the window
// taking the focus, so one click on a button of the menu, while another
// window has the focus, did nothing. A desktop user expects it to land, and
// from now on it does; a setting of SDL_MOUSE_FOCUS_CLICKTHROUGH in the
// environment is kept as given. Called before SDL starts.
//
// In play the window loses the focus only into the pause, which takes no
// click: there the focusing click does nothing, and P resumes.
void letTheFocusingClickThrough();
