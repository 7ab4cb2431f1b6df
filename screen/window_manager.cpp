// Whether full screen shows the whole picture on this display.
//
// The 1.2 layer's full screen asks the window manager to make the window
// cover the screen, and scales the picture for the whole screen. With no
// window manager (a bare X server: xinit or startx straight into the game,
// a kiosk) no one does: on a screen larger than 800 x 600 the window stays
// 800 x 600 at the centre with the picture scaled for the screen inside it,
// so only its top-left shows and clicks land on what is not drawn under
// them. There the program stays in its window, unscaled.
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>

#include "../base/constants.h"
#include "../base/library_symbol.h"
#include "screen.h"

namespace {

// libX11 opened at run time, as the renderer probe opens it, so that the
// program needs it only where SDL uses X11, and then it is already loaded.
struct X11 {
  Display* (*openDisplay)(const char*);
  int (*closeDisplay)(Display*);
  int (*defaultScreen)(Display*);
  Window (*rootWindow)(Display*, int);
  int (*displayWidth)(Display*, int);
  int (*displayHeight)(Display*, int);
  Atom (*internAtom)(Display*, const char*, Bool);
  int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                           unsigned long*, unsigned long*, unsigned char**);
  int (*free)(void*);
  int (*sync)(Display*, Bool);
  XErrorHandler (*setErrorHandler)(XErrorHandler);
};

bool load(X11& x) {
  void* library = dlopen("libX11.so.6", RTLD_NOW);
  if (library == nullptr) return false;
  x.openDisplay = librarySymbol<decltype(x.openDisplay)>(library, "XOpenDisplay");
  x.closeDisplay = librarySymbol<decltype(x.closeDisplay)>(library, "XCloseDisplay");
  x.defaultScreen = librarySymbol<decltype(x.defaultScreen)>(library, "XDefaultScreen");
  x.rootWindow = librarySymbol<decltype(x.rootWindow)>(library, "XRootWindow");
  x.displayWidth = librarySymbol<decltype(x.displayWidth)>(library, "XDisplayWidth");
  x.displayHeight = librarySymbol<decltype(x.displayHeight)>(library, "XDisplayHeight");
  x.internAtom = librarySymbol<decltype(x.internAtom)>(library, "XInternAtom");
  x.getWindowProperty = librarySymbol<decltype(x.getWindowProperty)>(library, "XGetWindowProperty");
  x.free = librarySymbol<decltype(x.free)>(library, "XFree");
  x.sync = librarySymbol<decltype(x.sync)>(library, "XSync");
  x.setErrorHandler = librarySymbol<decltype(x.setErrorHandler)>(library, "XSetErrorHandler");
  return x.openDisplay && x.closeDisplay && x.defaultScreen && x.rootWindow && x.displayWidth &&
         x.displayHeight && x.internAtom && x.getWindowProperty && x.free && x.sync &&
         x.setErrorHandler;
}

// A window manager that has gone may leave its check window's number on the
// root window; asking that window is then an error, taken here rather than
// by Xlib's default handler, which ends the program.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// The window the property of `window` names, or None.
Window windowNamedBy(const X11& x, Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (x.getWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                          &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) x.free(data);
  return named;
}

bool windowManagerRuns(const X11& x, Display* display, Window root) {
  Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Window named = windowNamedBy(x, display, root, check);
  if (named == None) return false;
  XErrorHandler previous = x.setErrorHandler(ignoreError);
  bool alive = windowNamedBy(x, display, named, check) == named;
  x.sync(display, False);
  x.setErrorHandler(previous);
  return alive;
}

bool onX11() {
  char name[32] = "";
  return SDL_VideoDriverName(name, sizeof name) != nullptr && std::strcmp(name, "x11") == 0;
}

}  // namespace

bool fullScreenShowsWhole() {
  X11 x = {};
  if (!onX11() || !load(x)) return true;
  Display* display = x.openDisplay(nullptr);
  if (display == nullptr) return true;
  int screen = x.defaultScreen(display);
  bool fits = x.displayWidth(display, screen) <= SCREEN_WIDTH &&
              x.displayHeight(display, screen) <= SCREEN_HEIGHT;
  bool shows = fits || windowManagerRuns(x, display, x.rootWindow(display, screen));
  x.closeDisplay(display);
  return shows;
}
