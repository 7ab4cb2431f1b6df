"""Measures running programs inside an Xvfb display; called by measure.sh.

run:    measure.py run SIZE RESULTS ROOT LABEL=BINARY... [bare=BINARY]
report: measure.py report RESULTS
"""
import ctypes
import json
import os
import signal
import random
import select
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

BANNER = "....... Bon Jeu ......."
TICKS = os.sysconf("SC_CLK_TCK")
NEW_GAME_BUTTON = (250, 270)  # top-left corners on the 800 x 600 picture
DEMO_BUTTON = (250, 340)
OPTIONS_BUTTON = (250, 410)
FIVE_LIVES_BUTTON = (500, 150)
BACK_BUTTON = (250, 550)
PADDLE_ROW = 592  # the middle of the paddle's rows, on the 800 x 600 picture
# A stretch of the side panel that nothing in play draws over, and that
# every waiting screen (next level, defeat, victory) covers.
PANEL_STRETCH = (610, 790, 320)  # from x, to x, at y on the 800 x 600 picture
MENU_SECONDS = float(os.environ.get("MEASURE_MENU_SECONDS", 6))
PLAY_SECONDS = float(os.environ.get("MEASURE_PLAY_SECONDS", 8))
MOTIONS = int(os.environ.get("MEASURE_MOTIONS", 40))
# A fast mouse's flood: motions a second, for how long (0 leaves it out).
FLOOD_RATE = int(os.environ.get("MEASURE_FLOOD_RATE", 8000))
FLOOD_SECONDS = float(os.environ.get("MEASURE_FLOOD_SECONDS", 5))


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def peak_resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return -1


def bmp_size(root, name):
    with open(os.path.join(root, "images", name), "rb") as picture:
        header = picture.read(26)
    return struct.unpack("<ii", header[18:26])


class Stamps:
    """The lines the stamp shim writes: kind and monotonic nanoseconds."""

    def __init__(self, path):
        self.path = path

    def read(self):
        with open(self.path) as stamps:
            return [(kind, int(ns)) for kind, ns in (line.split() for line in stamps if " " in line)]

    def window(self, start_ns, end_ns):
        return [(k, t) for k, t in self.read() if start_ns <= t < end_ns]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XTest:
    """Sends motions with XTest and reads a row of the screen back, to see
    when the X server shows what a motion changed."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeRelativeMotionEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        self.root = self.x11.XDefaultRootWindow(self.display)

    def move_by(self, dx):
        """Sends a relative motion; returns when it was sent."""
        sent = time.monotonic_ns()
        self.xtst.XTestFakeRelativeMotionEvent(self.display, dx, 0, 0)
        self.x11.XFlush(self.display)
        return sent

    def row(self, y, width):
        """A row of the screen from x 0, in the screen's own pixels (2 or
        4 bytes each); pixel x lies at x * bytes."""
        image = self.x11.XGetImage(self.display, self.root, 0, y, width, 1, 0xFFFFFFFF, 2)
        self.bytes = image.contents.bits_per_pixel // 8
        data = bytes(image.contents.data[:width * self.bytes])
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return data

    def flood(self, rate, seconds):
        """Motions of one pixel right and left in turn at `rate` a second,
        each flushed on its own, as a fast mouse sends them."""
        period = 1e9 / rate
        start = due = time.monotonic_ns()
        index = 0
        while due - start < seconds * 1e9:
            while time.monotonic_ns() < due:
                pass
            self.xtst.XTestFakeRelativeMotionEvent(self.display, 1 if index % 2 == 0 else -1, 0, 0)
            self.x11.XFlush(self.display)
            index += 1
            due += period
        return index


def panel_stretch(xtest):
    """The pixels of the side panel's stretch on the screen now."""
    width, height = screen_size()
    scale = height / 600
    left = (width - 800 * scale) / 2
    first, last, y = PANEL_STRETCH
    row = xtest.row(int((y + 0.5) * scale), width)
    return row[int(left + first * scale) * xtest.bytes:int(left + last * scale) * xtest.bytes]


class XDamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 23)]


class ShownFrames:
    """What the X server is asked to show, counted by the X server itself:
    the DAMAGE extension reports every rectangle drawn on the screen, and a
    frame is a push of the program (a layer's push or a send of window
    rectangles, as stamped) that the X server reported drawing after. Runs
    of reports closer than some gap, counted as one frame, would merge the
    frames of a program that pushes more than a few hundred a second."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XDamageEvent)]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.display = self.x11.XOpenDisplay(None)
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(base),
                                                 ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.notify = base.value  # XDamageNotify is the extension's first event
        raw_rectangles = 0
        self.damage.XDamageCreate(self.display, self.x11.XDefaultRootWindow(self.display),
                                  raw_rectangles)
        self.x11.XFlush(self.display)
        self.stamps = []
        self.running = True
        self.thread = threading.Thread(target=self.listen, daemon=True)
        self.thread.start()

    def listen(self):
        event = XDamageEvent()
        fd = self.x11.XConnectionNumber(self.display)
        while self.running:
            select.select([fd], [], [], 0.1)
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type == self.notify:
                    self.stamps.append(time.monotonic_ns())

    def frames(self, push_starts, start_ns, end_ns):
        """Pushes begun in the window that the X server drew after: each
        report goes to the earliest push begun before it that has none yet,
        in order, so that reports read late (this listener shares the
        machine) still find their own push."""
        seen = sorted(t for t in list(self.stamps) if start_ns <= t < end_ns)
        pushes = sorted(t for t in push_starts if start_ns <= t < end_ns)
        drawn = 0
        for t in seen:
            if drawn < len(pushes) and pushes[drawn] <= t:
                drawn += 1
        return drawn

    def stop(self):
        self.running = False
        self.thread.join()


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
    width, height = out.stdout.split()
    return int(width), int(height)


def click_on(root, corner, picture):
    """Clicks the middle of a menu button, scaled as full screen shows it."""
    width, height = screen_size()
    scale = height / 600
    left = (width - 800 * scale) / 2
    w, h = bmp_size(root, picture)
    x = left + (corner[0] + w / 2) * scale
    y = (corner[1] + h / 2) * scale
    subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y))], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "1"], check=True)


# The program keeps the window system's events in a queue of its own,
# filled while the layer pumps: a turn in which events came reads the
# layer's empty queue once for the pump and once at its end. Empty reads
# closer than this belong to one turn (a turn lasts 16.7 ms).
SAME_TURN_NS = 4_000_000


def turn_starts(empty_reads):
    """The first empty read of each turn."""
    starts = []
    for t in empty_reads:
        if not starts or t - last > SAME_TURN_NS:
            starts.append(t)
        last = t
    return starts


def figures(stamps, windows):
    """Passes, pushes and sends a second, and the pass interval, over the
    windows (start and end ns) taken together."""
    seconds = sum(end - start for start, end in windows) / 1e9
    turns_seen, layer_pushes, window_sends, intervals = 0, 0, 0, []
    for start_ns, end_ns in windows:
        seen = stamps.window(start_ns, end_ns)
        turns = turn_starts([t for k, t in seen if k == "E"])
        turns_seen += len(turns)
        # A push that sends part of the screen and then shows all of it is one.
        pushed = False
        for kind, _ in seen:
            if kind == "P" and not pushed:
                layer_pushes, pushed = layer_pushes + 1, True
            elif kind == "E":
                pushed = False
        window_sends += sum(1 for k, _ in seen if k == "W")
        intervals += [(b - a) / 1e6 for a, b in zip(turns, turns[1:])]
    result = {"passes": turns_seen / seconds, "pushes": layer_pushes / seconds,
              "sends": window_sends / seconds}
    if len(intervals) > 2:
        ordered = sorted(intervals)
        result["sd"] = statistics.pstdev(intervals)
        result["p99"] = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
    return result


class Window:
    """A stretch of time measured: its ends, the processor time of the
    program and of the X server over it."""

    def __init__(self, program):
        self.program = program
        self.start = time.monotonic_ns()
        self.ticks = cpu_ticks(program.pid)
        self.server_ticks = cpu_ticks(SERVER.pid)

    def close(self):
        self.end = time.monotonic_ns()
        self.ticks = cpu_ticks(self.program.pid) - self.ticks
        self.server_ticks = cpu_ticks(SERVER.pid) - self.server_ticks
        return self


def measured_windows(stamps, windows):
    elapsed = sum(w.end - w.start for w in windows) / 1e9
    spans = [(w.start, w.end) for w in windows]
    result = figures(stamps, spans)
    result["cpu"] = 100 * sum(w.ticks for w in windows) / TICKS / elapsed
    result["server_cpu"] = 100 * sum(w.server_ticks for w in windows) / TICKS / elapsed
    push_starts = [t for k, t in stamps.read() if k in ("U", "V")]
    result["shown"] = sum(SHOWN.frames(push_starts, a, b) for a, b in spans) / elapsed
    result["seconds"] = elapsed
    return result


def measured(program, stamps, seconds):
    window = Window(program)
    time.sleep(seconds)
    return measured_windows(stamps, [window.close()])


def latency(xtest):
    """Motions sent now and then in a game whose ball rests on the paddle:
    the time until the X server shows the paddle's row changed."""
    width, height = screen_size()
    y = int((PADDLE_ROW + 0.5) * height / 600)
    delays = []
    for index in range(MOTIONS):
        time.sleep(random.uniform(0.12, 0.25))
        before = xtest.row(y, width)
        sent = xtest.move_by(30 if index % 2 == 0 else -30)
        while time.monotonic_ns() - sent < 200e6:
            if xtest.row(y, width) != before:
                delays.append((time.monotonic_ns() - sent) / 1e6)
                break
            time.sleep(0.0002)
    if not delays:
        return {}
    ordered = sorted(delays)
    return {"latency_mean": statistics.mean(delays),
            "latency_p99": ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))],
            "motions": len(delays)}


def environment(shim, stamps_path):
    env = dict(os.environ, SDL_VIDEODRIVER="x11", LD_PRELOAD=shim, ZELMORIX_STAMPS=stamps_path)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def stop(program):
    program.terminate()  # arrives as the window's close request
    try:
        program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        program.kill()


def choose_five_lives(root):
    """Five lives, so that the demonstration lasts longer before a defeat."""
    click_on(root, OPTIONS_BUTTON, "Options.bmp")
    time.sleep(0.5)
    click_on(root, FIVE_LIVES_BUTTON, "Vie5.bmp")
    time.sleep(0.3)
    click_on(root, BACK_BUTTON, "Retour.bmp")
    time.sleep(0.5)


def start_demonstration(root, xtest):
    """The demonstration with its ball launched; the side panel's stretch as
    play shows it."""
    click_on(root, DEMO_BUTTON, "Demo.bmp")
    time.sleep(0.5)
    subprocess.run(["xdotool", "click", "1"], check=True)  # launches the ball
    time.sleep(1)
    return panel_stretch(xtest)


def measured_play(program, stamps, root, xtest):
    """PLAY_SECONDS of the demonstration in play. Whenever a waiting screen
    covers the side panel (a level cleared, the demonstration lost), the
    window measured ends there; the next level is let in with Space, a
    defeat left with Escape and the demonstration started again, and the
    measuring goes on in a new window until the seconds are made up."""
    in_play = start_demonstration(root, xtest)
    windows, interruptions = [], []
    while sum(w.end - w.start for w in windows) < PLAY_SECONDS * 1e9:
        wanted = PLAY_SECONDS * 1e9 - sum(w.end - w.start for w in windows)
        window, next_click = Window(program), 1.0
        while time.monotonic_ns() - window.start < wanted:
            time.sleep(0.25)
            if panel_stretch(xtest) != in_play:
                break
            elapsed = (time.monotonic_ns() - window.start) / 1e9
            if elapsed >= next_click:  # puts a lost ball back; nothing to a moving one
                subprocess.run(["xdotool", "click", "1"], check=True)
                next_click += 1.0
        windows.append(window.close())
        if panel_stretch(xtest) == in_play:
            continue
        interruptions.append(round(sum(w.end - w.start for w in windows) / 1e9, 1))
        subprocess.run(["xdotool", "key", "space"], check=True)
        time.sleep(0.5)
        if panel_stretch(xtest) != in_play:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            time.sleep(1)
            in_play = start_demonstration(root, xtest)
    result = measured_windows(stamps, windows)
    result["interruptions"] = interruptions
    return result


def measured_flood(program, stamps, xtest):
    """A game with the ball resting on the paddle while a fast mouse floods
    the window with motions."""
    window = Window(program)
    sent = xtest.flood(FLOOD_RATE, FLOOD_SECONDS)
    result = measured_windows(stamps, [window.close()])
    result["flood_rate"] = sent / result["seconds"]
    return result


def run_game(label, binary, root, shim, size, xtest):
    stamps_path = tempfile.mktemp(prefix="zelmorix-stamps-")
    stamps = Stamps(stamps_path)
    started = time.monotonic()
    program = subprocess.Popen([binary], cwd=root, stdout=subprocess.PIPE, text=True,
                               env=environment(shim, stamps_path))
    for line in program.stdout:
        if line.rstrip("\n") == BANNER:
            break
    banner_ms = (time.monotonic() - started) * 1000
    rows = []
    try:
        time.sleep(1.5)
        rows.append(dict(measured(program, stamps, MENU_SECONDS), scenario="menu"))
        choose_five_lives(root)
        play = measured_play(program, stamps, root, xtest)
        subprocess.run(["import", "-window", "root", f"/tmp/zelmorix-perf-{label.replace('/', '_')}-{size}.png"],
                       check=False)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        time.sleep(1)
        click_on(root, NEW_GAME_BUTTON, "NouveauJeu.bmp")
        time.sleep(1)
        play.update(latency(xtest))
        rows.append(dict(play, scenario="play"))
        if FLOOD_RATE > 0:
            rows.append(dict(measured_flood(program, stamps, xtest), scenario="flood"))
        peak = peak_resident_mb(program.pid)
    finally:
        stop(program)
        os.unlink(stamps_path)
    for row in rows:
        row.update(label=label, size=size, banner_ms=banner_ms, peak_mb=peak)
    return rows


def run_bare(binary, shim, size):
    stamps_path = tempfile.mktemp(prefix="zelmorix-stamps-")
    # The renderer the game would choose here, unless the caller chose.
    env = environment(shim, stamps_path)
    env.setdefault("SDL_RENDER_DRIVER", os.environ.get("MEASURE_BARE_RENDERER", "software"))
    env.setdefault("SDL_FRAMEBUFFER_ACCELERATION", "0")
    program = subprocess.Popen([binary], env=env)
    try:
        time.sleep(1.5)
        row = measured(program, Stamps(stamps_path), MENU_SECONDS)
        peak = peak_resident_mb(program.pid)
    finally:
        stop(program)
        os.unlink(stamps_path)
    row.pop("passes", None)
    row.pop("sd", None)
    row.pop("p99", None)
    row.pop("sends", None)
    return [dict(row, label="bare", scenario="push all", size=size, peak_mb=peak)]


def wait_for_window_manager(timeout=10.0):
    """openbox names itself on the root window before it has read its theme
    and fonts, and a window mapped before it is done is never managed; the
    client list comes once its start is over."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True)
        if "(WINDOW)" in out.stdout:
            return
        time.sleep(0.1)
    raise RuntimeError("openbox did not start")


def start_server(size):
    """An X server of its own, on the display number it picks itself; SIZE
    is WIDTHxHEIGHT or WIDTHxHEIGHTxDEPTH (24 bits unless given)."""
    readable, writable = os.pipe()
    screen = size if size.count("x") == 2 else f"{size}x24"
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writable), "-screen", "0", screen,
                               "-nolisten", "tcp"], pass_fds=[writable], stderr=subprocess.DEVNULL)
    os.close(writable)
    number = b""
    with os.fdopen(readable, "rb") as answer:
        while not number.endswith(b"\n"):
            got = answer.read(1)
            if not got:
                raise RuntimeError("Xvfb did not start")
            number += got
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


SERVER = None
SHOWN = None


def run(size, results, root, shim, programs):
    global SERVER, SHOWN
    SERVER = start_server(size)
    try:
        run_on_server(size, results, root, shim, programs)
    finally:
        SERVER.terminate()
        SERVER.wait()


def run_on_server(size, results, root, shim, programs):
    global SHOWN
    wm = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    wait_for_window_manager()
    xtest = XTest()
    SHOWN = ShownFrames()
    rows = []
    try:
        for entry in programs:
            label, binary = entry.split("=", 1)
            if label == "bare":
                rows += run_bare(binary, shim, size)
            else:
                rows += run_game(label, binary, root, shim, size, xtest)
    finally:
        SHOWN.stop()
        wm.terminate()
    load = os.getloadavg()[0]
    with open(results, "a") as out:
        for row in rows:
            out.write(json.dumps(dict(row, load=load)) + "\n")


def span(values, digits):
    values = [v for v in values if v is not None]
    if not values:
        return "–"
    low, high = min(values), max(values)
    if round(low, digits) == round(high, digits):
        return f"{low:.{digits}f}"
    return f"{low:.{digits}f}–{high:.{digits}f}"


def report(results):
    rows = [json.loads(line) for line in open(results)]
    print(f"cores: {os.cpu_count()}, load during the runs: {span([r['load'] for r in rows], 1)}")
    print("| screen | program | screen shown | seconds measured | passes/s | layer pushes/s |"
          " window sends/s | frames shown/s | CPU % of a core | X server % | interval sd ms |"
          " interval p99 ms | latency mean ms | latency p99 ms | motions seen | peak MB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    keys = []
    for r in rows:
        key = (r["size"], r["label"], r["scenario"])
        if key not in keys:
            keys.append(key)
    notes = []
    for key in keys:
        group = [r for r in rows if (r["size"], r["label"], r["scenario"]) == key]
        col = lambda name, digits: span([r.get(name) for r in group], digits)
        shown = key[2]
        if key[2] == "flood":
            shown = f"flood of {col('flood_rate', 0)} motions/s"
        print(f"| {key[0]} | {key[1]} | {shown} | {col('seconds', 1)} | {col('passes', 1)} |"
              f" {col('pushes', 1)} | {col('sends', 1)} |"
              f" {col('shown', 1)} | {col('cpu', 1)} | {col('server_cpu', 1)} | {col('sd', 2)} | {col('p99', 1)} | {col('latency_mean', 1)} |"
              f" {col('latency_p99', 1)} | {col('motions', 0)} | {col('peak_mb', 0)} |")
        for r in group:
            if r.get("interruptions"):
                at = ", ".join(f"{t} s" for t in r["interruptions"])
                notes.append(f"{key[0]} {key[1]}: play left for a waiting screen after {at} in play"
                             " (not measured; the demonstration started again)")
    for note in notes:
        print(note)
    banners = [r["banner_ms"] for r in rows if "banner_ms" in r]
    if banners:
        print(f"start to banner: {span(banners, 0)} ms")
    print("seconds measured: the windows' length; play only while the side panel shows play."
          " Frames shown: pushes the X server drew after.")


if __name__ == "__main__":
    try:
        if sys.argv[1] == "report":
            report(sys.argv[2])
        else:
            run(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
    except KeyboardInterrupt:
        # The programs measured are stopped by now; dying of the signal
        # lets measure.sh report what the sizes before this one gave.
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        os.kill(os.getpid(), signal.SIGINT)
