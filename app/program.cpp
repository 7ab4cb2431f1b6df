#include "program.h"

#include <SDL.h>

#include <cstdlib>

#include "../base/constants.h"
#include "../base/display.h"
#include "../base/event_queue.h"
#include "../base/loaders.h"
#include "../base/message_table.h"
#include "../base/renderer_choice.h"
#include "../base/window_manager.h"
#include "../menu/menu.h"
#include "focus_click.h"
#include "video_start.h"

namespace {

// What the task bar and the window switcher show. The game needs no icon:
// without the file the window simply has none, and nothing is reported.
void setWindowIcon() {
  SDL_Surface* icon = loadKeyedBmp("./images/Icone.bmp", 0, 0, 0);
  if (icon == nullptr) return;
  SDL_WM_SetIcon(icon, nullptr);  // SDL keeps its own copy
  SDL_FreeSurface(icon);
}

// With no display to show on, SDL 2 falls back on a driver that draws
// into memory only, and the classic SDL 1.2 on one that draws in the
// terminal: the game would run for ever with no window. A driver named in
// the environment is taken as asked.
bool onlyInvisibleDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return false;
  char name[32] = "";
  if (SDL_VideoDriverName(name, sizeof name) == nullptr) return false;
  return !showsWindows(name);
}

SDL_Surface* openScreen() {
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  finishVideoStart();
  if (screen == nullptr) {
    say(Message::ScreenNotOpened, SDL_GetError());
  } else if (onlyInvisibleDisplay()) {
    say(Message::NoVisibleDisplay);
    screen = nullptr;
  }
  return screen;
}

}  // namespace

int runProgram(const std::function<void(Menu&)>& beforeMainMenu) {
  // Built before SDL starts: the menu's pictures are read with no display.
  Menu menu;
  chooseRendererForDisplay();
  letTheFocusingClickThrough();
  if (startVideo() < 0) {
    finishVideoStart();
    say(Message::VideoNotStarted);
    return 0;
  }
  keepEventsInOrder();
  setWindowIcon();  // only an icon given before the video mode reaches the window
  SDL_Surface* screen = openScreen();
  if (screen == nullptr) {
    SDL_Quit();
    return 0;
  }
  SDL_WM_SetCaption("!!!! Zelmorix !!!!!", "Zelmora");
  // Starts in full screen wherever that shows the whole picture; the
  // options screen can go back to a window.
  if (fullScreenShowsWhole()) toggleFullScreen(screen);
  else menu.startInWindow();
  say(Message::StartBanner);
  if (beforeMainMenu) beforeMainMenu(menu);
  menu.runMainMenu(screen);
  SDL_Quit();
  say(Message::EndBanner);
  return 0;
}
