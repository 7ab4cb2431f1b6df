// Starting SDL's video on a window system, and telling when it started on
// something that shows no window.
#pragma once
#include <string>
#include <vector>

// Whether a video driver of SDL 1.2 or SDL 2 puts the game in a window:
// drivers that draw into memory, a terminal or a bare console do not.
bool showsWindows(const std::string& driverName);

// Whether the Wayland client library can reach a compositor with these
// values of XDG_RUNTIME_DIR, WAYLAND_DISPLAY and WAYLAND_SOCKET (null when
// unset): without a runtime folder it can only use a socket passed to it or
// a display named by an absolute path.
bool waylandReachable(const char* runtimeDir, const char* display, const char* socket);

// SDL's own order of video drivers with Wayland left out, as the comma
// list SDL_VIDEODRIVER takes.
std::string orderWithoutWayland(const std::vector<std::string>& drivers);

// SDL's own order of video drivers without those named, as that comma list.
std::string orderWithout(const std::vector<std::string>& drivers,
                         const std::vector<std::string>& left);

// SDL_Init(SDL_INIT_VIDEO). When no driver is asked for and Wayland cannot
// be reached, SDL 2 is not let try it: the client library would print its
// own English error on standard error before the game's message. Nor is
// the classic SDL 1.2 let draw in a terminal. The layer may start the
// video only when the mode is set, so these hold until finishVideoStart,
// which gives the player's environment back. Nor is SDL let try an X11
// display known to have refused the game (`x11Refused`): it would ask again,
// and Xlib would print the server's reason in English once more.
int startVideo(bool x11Refused = false);
void finishVideoStart();
