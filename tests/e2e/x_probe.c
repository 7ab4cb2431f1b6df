/* What the end-to-end scripts ask the X server that xdotool cannot:
 *   x_probe grab          prints "free" when another program may grab the
 *                         pointer, "grabbed" when a window holds it
 *   x_probe saver SECONDS the screen saver's timeout (as xset s SECONDS 0)
 *   x_probe saving        prints "on" while the screen saver is on, else "off"
 */
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int grab(Display *display) {
  int result = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask,
                            GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
  if (result == GrabSuccess) XUngrabPointer(display, CurrentTime);
  puts(result == GrabSuccess ? "free" : "grabbed");
  return 0;
}

static int saving(Display *display) {
  XScreenSaverInfo *info = XScreenSaverAllocInfo();
  if (info == NULL || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return 1;
  puts(info->state == ScreenSaverOn ? "on" : "off");
  XFree(info);
  return 0;
}

int main(int argc, char **argv) {
  Display *display = XOpenDisplay(NULL);
  int status = 2;
  if (display == NULL || argc < 2) return 2;
  if (strcmp(argv[1], "grab") == 0) status = grab(display);
  if (strcmp(argv[1], "saving") == 0) status = saving(display);
  if (strcmp(argv[1], "saver") == 0 && argc == 3) {
    XSetScreenSaver(display, atoi(argv[2]), 0, DefaultBlanking, DefaultExposures);
    status = 0;
  }
  XCloseDisplay(display);
  return status;
}
