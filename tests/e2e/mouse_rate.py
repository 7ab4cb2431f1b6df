# Pointer motions sent through XTest at the rate of a fast mouse, each
# flushed to the X server on its own, so that the server stamps them as a
# mouse of that rate would: several in one millisecond above 1,000 a second.
#   python3 mouse_rate.py RATE COUNT STEP [alternate]
# COUNT motions of STEP pixels to the right (to the left when STEP is
# negative); with "alternate", every second motion goes the other way.
# Returns once the X server has taken them all.
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeRelativeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_ulong]


def main():
    rate, count, step = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    alternate = sys.argv[4:] == ["alternate"]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    period = 1_000_000_000 // rate
    due = time.monotonic_ns()
    for index in range(count):
        while time.monotonic_ns() < due:
            pass  # a sleep is far coarser than 125 microseconds
        dx = -step if alternate and index % 2 else step
        xtst.XTestFakeRelativeMotionEvent(display, dx, 0, 0)
        x11.XFlush(display)
        due += period
    x11.XSync(display, 0)


main()
