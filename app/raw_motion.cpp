// Every motion of a fast mouse reaches the play loop, under X11.
//
// SDL 2.26 takes the play loop's relative motion from XInput2's raw events
// and, because its pointer grab asks for owner events (which delivers each
// raw event twice), drops any event whose millisecond and movement are
// those of the one before. A mouse polled at 2,000 or 8,000 a second sends
// several such in one millisecond: the paddle lost a third, then seven
// eighths of a slow move. Later SDL 2 grabs without owner events and drops
// nothing; the program does the same for the SDL 2 below the layer. It
// defines the two Xlib calls concerned itself, exported from the program
// so that SDL 2, which links Xlib, calls these before Xlib's own: the grab
// goes to Xlib without owner events, and a raw motion stamped with the
// same millisecond as the one before gets a time apart, so that SDL's test
// for a twin never holds. An SDL 2 that reaches Xlib through a handle of
// its own (a build loading X11 at run time) goes on as before.
//
// Measuring from the pointer warped back to the window's centre
// (SDL_MOUSE_RELATIVE_MODE_WARP) loses nothing to the rate, but a motion
// that ends on the centre before the warp is taken for the warp: a mouse
// moved to and fro walked the paddle off. A player's setting of it is
// kept, and then these raw events are not read.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "../base/library_symbol.h"

namespace {

constexpr int XI_RAW_MOTION = 17;  // XI_RawMotion of <X11/extensions/XI2.h>
// Set in a repeated stamp: X's times are 32 bits, Time holds more.
constexpr Time TIME_APART = Time(1) << 40;

// The fields every XInput2 event starts with, as <X11/extensions/XInput2.h>
// lays them out.
struct XInputEventHead {
  int type;
  unsigned long serial;
  Bool send_event;
  Display* display;
  int extension;
  int evtype;
  Time time;
};

template <typename Function>
Function xlib(const char* name) {
  // Only the Xlib already loaded (by SDL 2, which is calling).
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  auto function = librarySymbol<Function>(library, name);
  dlclose(library);  // SDL 2 keeps it loaded
  return function;
}

bool isXInput(Display* display, int extension) {
  static Display* asked = nullptr;
  static int opcode = -1;
  if (display != asked) {
    static const auto query =
        xlib<Bool (*)(Display*, const char*, int*, int*, int*)>("XQueryExtension");
    int event = 0;
    int error = 0;
    if (query == nullptr || !query(display, "XInputExtension", &opcode, &event, &error)) {
      opcode = -1;
    }
    asked = display;
  }
  return extension == opcode;
}

}  // namespace

extern "C" int XGrabPointer(Display* display, Window window, Bool /*ownerEvents*/,
                            unsigned int eventMask, int pointerMode, int keyboardMode,
                            Window confineTo, Cursor cursor, Time time) {
  static const auto grab =
      xlib<int (*)(Display*, Window, Bool, unsigned int, int, int, Window, Cursor, Time)>(
          "XGrabPointer");
  if (grab == nullptr) return GrabNotViewable;
  return grab(display, window, False, eventMask, pointerMode, keyboardMode, confineTo, cursor,
              time);
}

extern "C" Bool XGetEventData(Display* display, XGenericEventCookie* cookie) {
  static const auto getData = xlib<Bool (*)(Display*, XGenericEventCookie*)>("XGetEventData");
  if (getData == nullptr || !getData(display, cookie)) return False;
  if (cookie->evtype == XI_RAW_MOTION && cookie->data != nullptr &&
      isXInput(display, cookie->extension)) {
    static Time previous = 0;
    auto* head = static_cast<XInputEventHead*>(cookie->data);
    if (head->time == previous) head->time ^= TIME_APART;
    previous = head->time;
  }
  return True;
}
