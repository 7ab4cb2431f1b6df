# A burst of pointer motions sent through XTest in one go, then a close
# request straight behind it: SIGTERM to a process, or the window manager's
# close (WM_DELETE_WINDOW) to a window.
#   python3 burst.py MOTIONS term PID
#   python3 burst.py MOTIONS close WINDOW
# The motions go one pixel right and back, so that the pointer ends where
# it was; all of them reach the X server before the close request.
import ctypes
import os
import signal
import sys

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
xtst.XTestFakeRelativeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_ulong]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]


def close_window(display, window):
    message = ClientMessage()
    message.type = 33  # ClientMessage
    message.window = window
    message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    message.format = 32
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    message.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))


def main():
    motions, action, target = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    for index in range(motions):
        xtst.XTestFakeRelativeMotionEvent(display, 1 if index % 2 == 0 else -1, 0, 0)
    x11.XSync(display, 0)
    if action == "term":
        os.kill(target, signal.SIGTERM)
    else:
        close_window(display, target)
        x11.XSync(display, 0)


main()
