"""The browser build's figures, in one run beside the native game:

  - passes a second in play (a demonstration) and the spread of the pass
    interval, from the page's own wake-ups;
  - the processor share of all of Chromium's processes in play and on the
    still menu, against the native game and its X server in play, and the
    page's wake-ups a second on the still menu;
  - what the page draws a second in play (blits and their pixels);
  - the bytes a server sends, compressed, for the script, the WebAssembly,
    the pictures and the page;
  - the time from the page's load to its first frame.

    /usr/bin/python3 tools/perf/web_measure.py [NATIVE_GAME [WEB_SITE]]
          (build/zelmorix and build-web/site by default)

Headless Chromium (software drawing, no GPU) at a page of 800 x 600; the
native game under an Xvfb of its own. A measuring script, not a test.
"""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser  # noqa: E402

SECONDS = 10
LOADS = 7
DEMO = (400, 368)
OPTIONS = (400, 438)
FULL_SCREEN = (270, 470)
BACK = (400, 570)
TICKS = os.sysconf("SC_CLK_TCK")

# Before the page's own scripts: every timer's firing is stamped (the game's
# wait is one timer a turn), and every picture drawn on the game's canvas
# is counted with its pixels.
PROBE = """
(() => {
  const wakes = window.__wakes = [];
  const plain = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    return plain.call(window, function () {
      wakes.push(performance.now());
      return callback.apply(this, arguments);
    }, delay, ...rest);
  };
  const drawn = window.__drawn = {blits: 0, pixels: 0, first: null};
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) {
    if (this.canvas.id === 'screen') {
      if (drawn.first === null) drawn.first = performance.now();
      drawn.blits += 1;
      const w = args.length >= 9 ? args[7] : args.length >= 5 ? args[3] : args[0].width;
      const h = args.length >= 9 ? args[8] : args.length >= 5 ? args[4] : args[0].height;
      drawn.pixels += w * h;
    }
    return draw.apply(this, args);
  };
})();
"""


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS


def session_pids(session):
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[3]) == session:
            pids.append(int(name))
    return pids


def share(pids_of, seconds=SECONDS):
    """The processor share, in % of one core, of the processes over `seconds`."""
    before = cpu_seconds(pids_of())
    started = time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pids_of()) - before) / (time.monotonic() - started)


def compressed_sizes(site):
    sizes = {}
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as data:
            sizes[name] = len(gzip.compress(data.read(), 9))
    return sizes


def measure_page(site):
    figures = {}
    with browser.served(site) as address:
        b = browser.Browser()
        try:
            b.call("Emulation.setDeviceMetricsOverride", width=800, height=600,
                   deviceScaleFactor=1, mobile=False)
            b.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
            after_load, after_start = [], []
            for _ in range(LOADS):
                b.open(address)
                browser.wait_until(lambda: b.evaluate("window.__drawn.first !== null"), 20,
                                   "the first frame")
                loaded = b.evaluate(
                    "performance.getEntriesByType('navigation')[0].loadEventStart")
                first = b.evaluate("window.__drawn.first")
                after_load.append(first - loaded)
                after_start.append(first)
            figures["first frame after load, median of %d loads (ms)" % LOADS] = \
                statistics.median(after_load)
            figures["first frame after load, slowest load (ms)"] = max(after_load)
            figures["first frame after navigation start, median (ms)"] = \
                statistics.median(after_start)
            time.sleep(2)
            pids = lambda: session_pids(b.process.pid)  # noqa: E731
            b.evaluate("window.__wakes.length = 0, 1")
            figures["browser, still menu (% of a core)"] = share(pids)
            figures["page's wake-ups a second, still menu"] = \
                b.evaluate("window.__wakes.length") / SECONDS
            b.click(*DEMO)
            time.sleep(1)
            b.click(*DEMO)  # the ball leaves the paddle
            time.sleep(2)
            b.evaluate("window.__wakes.length = 0, window.__drawn.blits = 0,"
                       " window.__drawn.pixels = 0, 1")
            figures["browser, demonstration (% of a core)"] = share(pids)
            wakes = b.evaluate("window.__wakes")
            drawn = b.evaluate("window.__drawn")
            span = (wakes[-1] - wakes[0]) / 1000
            intervals = [later - earlier for earlier, later in zip(wakes, wakes[1:])]
            figures["passes a second"] = (len(wakes) - 1) / span
            figures["pass interval mean (ms)"] = statistics.mean(intervals)
            figures["pass interval spread (ms, std dev)"] = statistics.pstdev(intervals)
            figures["blits a second"] = drawn["blits"] / SECONDS
            figures["pixels drawn a second"] = drawn["pixels"] / SECONDS
            errors = b.console_errors()
            figures["errors logged"] = len(errors)
        finally:
            b.close()
    return figures


# The browser's own floor, for scale: a blank page, one that only wakes 60
# times a second, and one that draws a 12 x 12 square 60 times a second on
# an opaque canvas as the game's.
FLOORS = [
    ("blank page", "0"),
    ("page waking 60 times a second", "(function t() { setTimeout(t, 16); })(), 0"),
    ("page drawing 12 x 12 pixels 60 times a second",
     "document.body.innerHTML = '<canvas id=c width=800 height=600></canvas>';"
     "(() => { const x = document.getElementById('c').getContext('2d',"
     " {alpha: false, desynchronized: true}); let i = 0;"
     " (function d() { x.fillStyle = 'rgb(' + (i++ % 255) + ',0,0)';"
     " x.fillRect(i % 600, 10, 12, 12); setTimeout(d, 16); })(); })(), 0"),
]


def measure_floors():
    figures = {}
    for name, script in FLOORS:
        b = browser.Browser()
        try:
            b.call("Emulation.setDeviceMetricsOverride", width=800, height=600,
                   deviceScaleFactor=1, mobile=False)
            b.evaluate(script)
            time.sleep(1)
            figures["browser floor, %s (%% of a core)" % name] = share(
                lambda: session_pids(b.process.pid))
        finally:
            b.close()
    return figures


def measure_full_screen(site):
    """The demonstration in the browser's full screen, which headless
    Chromium composites in software: the page then fills its screen."""
    with browser.served(site) as address:
        b = browser.Browser()
        try:
            b.call("Emulation.setDeviceMetricsOverride", width=800, height=600,
                   deviceScaleFactor=1, mobile=False)
            b.call("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
            b.open(address)
            browser.wait_until(lambda: b.evaluate("window.__drawn.first !== null"), 20,
                               "the first frame")
            time.sleep(1)
            for place in (OPTIONS, FULL_SCREEN, BACK):
                b.click(*place)
                time.sleep(0.5)
            if not b.evaluate("document.fullscreenElement !== null"):
                return {}
            b.mouse("mouseMoved", 400, 200)
            size = b.evaluate("innerWidth + ' x ' + innerHeight")
            b.click(*DEMO)
            time.sleep(1)
            b.click(*DEMO)
            time.sleep(2)
            name = "browser, full screen (%s, software-composited), demonstration" % size
            return {name + " (% of a core)": share(lambda: session_pids(b.process.pid))}
        finally:
            b.close()


def measure_native(game):
    """The native game's demonstration, full screen on an 800 x 600 Xvfb."""
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "log")
        display_file = os.path.join(folder, "display")
        with open(display_file, "w") as out:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24",
                                     "-nolisten", "tcp"], stdout=out, stderr=subprocess.DEVNULL)
        try:
            number = browser.wait_until(lambda: open(display_file).read().strip(), 10,
                                        "Xvfb's display")
            env = dict(os.environ, DISPLAY=":" + number, SDL_VIDEODRIVER="x11")
            env.pop("WAYLAND_DISPLAY", None)
            with open(log, "w") as out:
                program = subprocess.Popen([game], cwd=ROOT, env=env, stdout=out,
                                           stderr=subprocess.STDOUT)
            try:
                browser.wait_until(lambda: "Bon Jeu" in open(log).read(), 20, "the native banner")
                time.sleep(1)
                for _ in range(2):  # the demonstration, then the ball off the paddle
                    subprocess.run(["xdotool", "mousemove", str(DEMO[0]), str(DEMO[1]),
                                    "click", "1"], env=env, check=True)
                    time.sleep(1)
                time.sleep(1)
                before = cpu_seconds([program.pid])
                both = share(lambda: [program.pid, xvfb.pid])
                game_share = 100 * (cpu_seconds([program.pid]) - before) / SECONDS
                subprocess.run(["import", "-window", "root", "/tmp/zelmorix-native.png"],
                               env=env)
            finally:
                program.terminate()
                program.wait()
        finally:
            xvfb.terminate()
            xvfb.wait()
    return {"native game, demonstration (% of a core)": game_share,
            "native game + X server, demonstration (% of a core)": both}


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "zelmorix")
    site = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build-web", "site")
    commit = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True).stdout.strip()
    print("machine: %s, %d cores; date: %s; commit: %s"
          % (os.uname().nodename, os.cpu_count(), time.strftime("%Y-%m-%d %H:%M"), commit))
    chromium = subprocess.run([browser.chromium_path(), "--version"], capture_output=True,
                              text=True).stdout.strip()
    print("browser: %s, headless, software drawing" % chromium)
    sizes = compressed_sizes(site)
    for name, size in sizes.items():
        print("  %-32s %9d bytes gzip -9" % (name, size))
    print("  %-32s %9d bytes" % ("all, compressed", sum(sizes.values())))
    figures = measure_native(game)
    figures.update(measure_page(site))
    figures.update(measure_full_screen(site))
    figures.update(measure_floors())
    for name, value in figures.items():
        print("  %-52s %10.2f" % (name, value))
    ratio = figures["browser, demonstration (% of a core)"] / max(
        figures["native game + X server, demonstration (% of a core)"], 0.01)
    print("  %-52s %10.2f" % ("browser / (native game + X server), demonstration", ratio))


if __name__ == "__main__":
    main()
