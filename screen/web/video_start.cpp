// The video in a browser: the page's canvas, which is always there to show.
#include "../video_start.h"

#include <SDL.h>

bool showsWindows(const std::string& /*driverName*/) { return true; }

int startVideo(bool /*x11Refused*/) { return SDL_Init(SDL_INIT_VIDEO); }

void finishVideoStart() {}
