// The screen saver: at work wherever the game waits for the player (the
// menus, the options, the pause, the waiting screens), held off while the
// balls move, in play and in the demonstration, where the player watches
// without touching anything.
//
// SDL 2 holds it off from the start of the video to its end unless told
// otherwise before it starts (startVideo tells it); SDL 1.2 has no word for
// it, so it is asked of the layer's SDL 2. A player who set
// SDL_VIDEO_ALLOW_SCREENSAVER to 0 keeps it off everywhere.
#pragma once

void letScreenSaverWork(bool working);

// SDL 2's own state; false where SDL 2 is not reached.
bool screenSaverWorks();

// Holds the screen saver off while it lives.
class ScreenSaverHeldOff {
 public:
  ScreenSaverHeldOff() { letScreenSaverWork(false); }
  ~ScreenSaverHeldOff() { letScreenSaverWork(true); }
  ScreenSaverHeldOff(const ScreenSaverHeldOff&) = delete;
  ScreenSaverHeldOff& operator=(const ScreenSaverHeldOff&) = delete;
};

// Lets it work while it lives, inside a ScreenSaverHeldOff.
class ScreenSaverAtWork {
 public:
  ScreenSaverAtWork() { letScreenSaverWork(true); }
  ~ScreenSaverAtWork() { letScreenSaverWork(false); }
  ScreenSaverAtWork(const ScreenSaverAtWork&) = delete;
  ScreenSaverAtWork& operator=(const ScreenSaverAtWork&) = delete;
};
