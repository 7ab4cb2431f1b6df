#include "program.h"

#include <SDL.h>

#include "../base/event_queue.h"
#include "../base/loaders.h"
#include "../base/message_table.h"
#include "../menu/menu.h"
#include "../screen/screen.h"
#include "focus_click.h"

namespace {

// What the task bar and the window switcher show. The game needs no icon:
// without the file the window simply has none, and nothing is reported.
void setWindowIcon() {
  SDL_Surface* icon = loadKeyedBmp("./images/Icone.bmp", 0, 0, 0);
  if (icon == nullptr) return;
  SDL_WM_SetIcon(icon, nullptr);  // SDL keeps its own copy
  SDL_FreeSurface(icon);
}

}  // namespace

int runProgram(const std::function<void(Menu&)>& beforeMainMenu) {
  // Built before SDL starts: the menu's pictures are read with no display.
  Menu menu;
  letTheFocusingClickThrough();
  if (!startScreen()) return 0;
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
