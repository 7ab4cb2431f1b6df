"""The page in headless Chromium, as a player uses it: the menu as the
native game draws it, still until the player's motion lights a button at
once, a new game with the pointer locked, the paddle
steered, a lost focus pausing and P resuming, N and Space to the next level,
Escape taken by the browser (the game pauses), and Quitter ending the page
with the closing words and a way to play again. Nothing may be logged as an
error, a request for a missing file included.

    /usr/bin/python3 tests/web/test_page.py SITE_FOLDER
"""
import io
import os
import sys

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The native program's menu, taken under Xvfb (tools/screenshot.sh).
NATIVE_MENU = os.path.join(ROOT, "packaging", "screenshots", "menu.png")
PAUSE_BOX = (100, 200, 500, 400)  # where the pause picture lies
NEW_GAME = (400, 298)
QUIT = (400, 508)
OPTIONS = (400, 438)
FULL_SCREEN = (270, 470)
WINDOWED = (470, 470)
BACK = (400, 570)
# The native frame has 16-bit colour: a mean step of a few levels of 255.
MOST_DIFFERENCE = 4.0
# Within one 50 x 50 square: its own pictures' JPEG decoding may differ a
# little more than the mean.
MOST_TILE_DIFFERENCE = 8.0
WAIT = 20  # seconds for anything the page should show
NEW_GAME_BOX = (250, 270, 550, 326)
# A timer of this length or longer is none of the game's turns.
LONG_TIMER = 100

# Before the page's own scripts: the delays of the timers that fired, and
# those that had fired by the first picture drawn on the game's canvas.
TIMERS = """
(() => {
  const plain = window.setTimeout;
  const timers = window.__timers = {fired: [], drawn: null};
  window.setTimeout = function (callback, delay, ...rest) {
    return plain.call(window, function () {
      timers.fired.push(delay || 0);
      return callback.apply(this, arguments);
    }, delay, ...rest);
  };
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) {
    if (this.canvas.id === 'screen' && timers.drawn === null) timers.drawn = timers.fired.slice();
    return draw.apply(this, args);
  };
})();
"""


def picture(png):
    return Image.open(io.BytesIO(png)).convert("RGB")


def difference(shot, reference, box=None):
    """The mean difference of the channels, in levels of 255."""
    if box:
        shot = shot.crop(box)
    reference = reference.convert("RGB").resize(shot.size) if reference.size != shot.size \
        else reference.convert("RGB")
    return sum(ImageStat.Stat(ImageChops.difference(shot, reference)).mean) / 3


def worst_tile(shot, reference, side=50):
    """The largest mean difference of any square of the screen: a picture's
    transparent pixels drawn black, say, show there though the whole
    screen's mean hardly moves."""
    return max(difference(shot, reference.crop((x, y, x + side, y + side)),
                          (x, y, x + side, y + side))
               for x in range(0, 800, side) for y in range(0, 600, side))


def paddle_centre(shot):
    """The middle of the bright columns of the paddle's rows, or None."""
    row = [sum(shot.getpixel((x, 592))) for x in range(7, 607)]
    lit = [x + 7 for x, value in enumerate(row) if value > 150]
    return (lit[0] + lit[-1]) / 2 if lit else None


class Page:
    def __init__(self, site_address):
        self.browser = browser.Browser()
        self.browser.call("Emulation.setDeviceMetricsOverride", width=800, height=600,
                          deviceScaleFactor=1, mobile=False)
        self.address = site_address

    def shot(self):
        return picture(self.browser.screenshot())

    def until(self, what, description):
        return browser.wait_until(what, WAIT, description)

    def until_shown(self, test, description):
        def shown():
            try:
                return test(self.shot())
            except RuntimeError:  # no page to take yet: one is loading
                return False
        return self.until(shown, description)

    def locked(self):
        return self.browser.evaluate(
            "document.pointerLockElement === document.getElementById('screen')")

    def printed(self, line):
        return line in self.browser.printed()

    def no_errors(self, when):
        errors = self.browser.console_errors()
        assert not errors, "%s: the page logged errors: %s" % (when, errors)



def play_through(page):
    b = page.browser
    b.call("Page.addScriptToEvaluateOnNewDocument", source=TIMERS)
    native_menu = Image.open(NATIVE_MENU)
    b.open(page.address)
    page.until(lambda: page.printed("....... Bon Jeu ......."), "the start-up banner")
    page.until_shown(lambda shot: difference(shot, native_menu) <= MOST_DIFFERENCE,
                     "the menu as the native game shows it")
    shot = page.shot()
    print("menu: mean difference %.2f of 255 from the native frame, %.2f in its worst square"
          % (difference(shot, native_menu), worst_tile(shot, native_menu)), flush=True)
    assert worst_tile(shot, native_menu) <= MOST_TILE_DIFFERENCE, "a part of the menu differs"
    yield "the menu's pixels match the native frame"

    # In the same script as the check that the menu waits for input, so
    # that no timer of the wait can fire in between.
    moved = ("(() => { if (!Module.wakeOnInput) return false;"
             " __timers.fired = []; __timers.drawn = null;"
             " const r = document.getElementById('screen').getBoundingClientRect();"
             " document.getElementById('screen').dispatchEvent(new MouseEvent('mousemove',"
             " {bubbles: true, clientX: r.left + %d * r.width / 800,"
             " clientY: r.top + %d * r.height / 600})); return true; })()")
    page.until(lambda: b.evaluate(moved % NEW_GAME), "the still menu waiting for input")
    unlit = native_menu.crop(NEW_GAME_BOX)
    page.until_shown(lambda shot: difference(shot, unlit, NEW_GAME_BOX) > 20,
                     "Nouveau jeu lit under the pointer")
    fired = b.evaluate("__timers.drawn")
    assert fired is not None and not any(delay >= LONG_TIMER for delay in fired), \
        "the highlight waited for a timer, not for the motion: %s" % fired
    page.until(lambda: b.evaluate(moved % (400, 200)), "the menu waiting for input again")
    page.until_shown(lambda shot: difference(shot, native_menu) <= MOST_DIFFERENCE,
                     "the highlight gone off Nouveau jeu")
    yield "the still menu waits for the player's input, and a motion lights a button at once"

    b.click(*NEW_GAME)
    page.until(lambda: page.printed("Le jeu est lancé"), "the game's start message")
    page.until(page.locked, "the pointer locked by the click on Nouveau jeu")
    yield "a click on Nouveau jeu starts play with the pointer locked"

    start = page.until_shown(paddle_centre, "the paddle") and paddle_centre(page.shot())
    for step in range(1, 11):
        b.mouse("mouseMoved", 400 - 10 * step, 300)
    page.until_shown(lambda shot: abs(paddle_centre(shot) - (start - 100)) <= 2,
                     "the paddle 100 pixels to the left")
    yield "motion moves the paddle"

    pause = Image.open(os.path.join(ROOT, "images", "Pause.jpg"))
    b.evaluate("window.dispatchEvent(new FocusEvent('blur')), 1")
    page.until_shown(lambda shot: difference(shot, pause, PAUSE_BOX) <= MOST_DIFFERENCE,
                     "the pause picture after the blur")
    page.until(lambda: not page.locked(), "the pointer given back in the pause")
    yield "a blur pauses the game"

    b.key("p")
    page.until_shown(lambda shot: difference(shot, pause, PAUSE_BOX) > 20,
                     "the pause picture gone after P")
    page.until(page.locked, "the pointer locked again after P")
    yield "P resumes with the pointer locked"

    hide = ("Object.defineProperty(document, 'hidden', {value: %s, configurable: true}),"
            " document.dispatchEvent(new Event('visibilitychange')), 1")
    b.evaluate(hide % "true")
    page.until_shown(lambda shot: difference(shot, pause, PAUSE_BOX) <= MOST_DIFFERENCE,
                     "the pause picture once the page is hidden")
    b.evaluate(hide % "false")
    b.key("p")
    page.until_shown(lambda shot: difference(shot, pause, PAUSE_BOX) > 20,
                     "the pause picture gone after P")
    yield "a hidden page pauses the game too"

    next_level = Image.open(os.path.join(ROOT, "images", "PassageNiveau.jpg"))
    b.key("n")
    page.until_shown(lambda shot: difference(shot, next_level) <= MOST_DIFFERENCE,
                     "the next-level screen after N")
    b.key(" ")
    page.until_shown(lambda shot: difference(shot, next_level) > 20 and paddle_centre(shot),
                     "play on the next level after Space")
    yield "N then Space reach the next level"

    # Escape on the next-level screen gives the pointer back, and that screen
    # does not pause: the next click in play locks it again.
    b.key("n")
    page.until_shown(lambda shot: difference(shot, next_level) <= MOST_DIFFERENCE,
                     "the next-level screen after N")
    b.key("Escape")
    page.until(lambda: not page.locked(), "the pointer given back on the next-level screen")
    b.key(" ")
    page.until_shown(lambda shot: difference(shot, next_level) > 20 and paddle_centre(shot),
                     "play after Space")
    # Just after the player's Escape the browser refuses a new lock for a
    # moment: the player clicks again, as the test does until it holds.
    def clicked_and_locked():
        b.click(400, 300)
        return browser.wait_until_or_none(page.locked, 0.3)
    page.until(clicked_and_locked, "the pointer locked again by a click in play")
    yield "a pointer lost on a screen that does not pause comes back with a click in play"

    b.key("Escape")
    page.until(lambda: not page.locked(), "the pointer given back by the browser on Escape")
    page.until_shown(lambda shot: difference(shot, pause, PAUSE_BOX) <= MOST_DIFFERENCE,
                     "the pause after Escape")
    page.no_errors("in play")
    yield "Escape in play: the browser takes the pointer back and the game pauses"

    b.open(page.address)
    page.until_shown(lambda shot: difference(shot, native_menu) <= MOST_DIFFERENCE,
                     "the menu after a reload")
    b.click(*OPTIONS)
    page.until_shown(lambda shot: difference(shot, native_menu) > 20, "the options screen")
    full = "document.fullscreenElement === document.getElementById('frame')"
    b.click(*FULL_SCREEN)
    page.until(lambda: b.evaluate(full), "the browser's full screen after Plein écran")
    b.click(*WINDOWED)
    page.until(lambda: b.evaluate("document.fullscreenElement === null"),
               "the page in its window again after Fenêtre")
    # Left by the player (Escape, which the browser keeps): Fenêtre then
    # leaves the window as it is, and Plein écran goes full screen again.
    b.click(*FULL_SCREEN)
    page.until(lambda: b.evaluate(full), "the browser's full screen after Plein écran")
    b.evaluate("document.exitFullscreen()")
    page.until(lambda: b.evaluate("document.fullscreenElement === null"), "full screen left")
    b.click(*WINDOWED)
    b.click(*FULL_SCREEN)
    page.until(lambda: b.evaluate(full), "full screen after Fenêtre, then Plein écran")
    b.click(*WINDOWED)
    page.until(lambda: b.evaluate("document.fullscreenElement === null"),
               "the window after Fenêtre")
    b.click(*BACK)
    # A browser cannot move the player's pointer as the desktop game does
    # after a button: the highlight follows the next motion.
    b.mouse("mouseMoved", 400, 200)
    page.until_shown(lambda shot: difference(shot, native_menu) <= MOST_DIFFERENCE,
                     "the menu after Retour")
    yield "Plein écran and Fenêtre switch the browser's full screen"

    b.click(*QUIT)
    page.until(lambda: b.evaluate("!document.getElementById('end').hidden"),
               "the page's end after Quitter")
    words = b.evaluate("document.getElementById('farewell').textContent")
    assert words == "....... Fin du Jeu .......", "the closing words: %r" % words
    assert b.evaluate("getComputedStyle(document.getElementById('screen')).display") == "none", \
        "the last frame is still shown after the end"
    yield "Quitter ends the page with the closing banner's words"

    box = b.evaluate("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                     "(document.getElementById('again').getBoundingClientRect())")
    b.click(*box)
    b.until_event("Page.loadEventFired")
    page.until_shown(lambda shot: difference(shot, native_menu) <= MOST_DIFFERENCE,
                     "the menu again after Rejouer")
    page.no_errors("after Rejouer")
    yield "Rejouer opens the menu again"

    # A page of 1600 x 1200 holds the picture at twice its size, every pixel
    # a sharp square; one of 1200 x 700 at 7/6, letterboxed at the sides.
    placed = ("(r => [r.left, r.top, r.width, r.height])"
              "(document.getElementById('screen').getBoundingClientRect())")
    sharp = "document.getElementById('frame').classList.contains('whole')"
    for width, height, box, whole in ((1600, 1200, [0, 0, 1600, 1200], True),
                                      (1200, 700, [600 - 1400 / 3, 0, 2800 / 3, 700], False)):
        b.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
               deviceScaleFactor=1, mobile=False)
        page.until(lambda: all(abs(a - e) < 0.5 for a, e in zip(b.evaluate(placed), box)),
                   "the picture at %s in a page of %d x %d" % (box, width, height))
        assert b.evaluate(sharp) == whole, "pixelated at %d x %d: %s" % (width, height, not whole)
    starts = b.printed().count("Le jeu est lancé")
    scale = 700 / 600
    b.click(box[0] + NEW_GAME[0] * scale, NEW_GAME[1] * scale)
    page.until(lambda: b.printed().count("Le jeu est lancé") > starts,
               "a game started by a click on the scaled Nouveau jeu")
    page.no_errors("at the end")
    yield "the picture fills the page letterboxed, sharp at whole factors, clicks landing" \
        " where drawn; nothing was logged as an error"


# Before the game starts, one picture is taken out of the page's files (a
# missing one) and another out of what the browser decoded (one it could not
# decode, left as a file).
SPOIL = """
Object.defineProperty(window, 'Module', {configurable: true, set(module) {
  const start = module.onRuntimeInitialized;
  module.onRuntimeInitialized = function () {
    FS.unlink('/images/Titre.bmp');
    delete module.preloadedImages['/images/FondMenu.jpg'];
    if (start) start();
  };
  Object.defineProperty(window, 'Module', {value: module, writable: true, configurable: true});
}});
"""


def spoilt_pictures(site_address):
    """A missing and an undecodable picture are reported, and the menu
    goes on without them."""
    page = Page(site_address)
    b = page.browser
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=SPOIL)
        b.open(page.address)
        page.until(lambda: page.printed("....... Bon Jeu ......."), "the start-up banner")
        for line in ("Pbm dans le chargement d'image t ", "Pbm dans le chargement d'image fond",
                     "Problème de dans l'affichage image titre"):
            page.until(lambda: page.printed(line), "the report %r" % line)
        b.click(*NEW_GAME)
        page.until(lambda: page.printed("Le jeu est lancé"), "a game started all the same")
        page.no_errors("with pictures missing")
    finally:
        b.close()


def main():
    site = sys.argv[1]
    passed = 0
    with browser.served(site) as address:
        page = Page(address)
        try:
            for name in play_through(page):
                passed += 1
                print("ok -", name, flush=True)
        except AssertionError as failure:
            page.browser.pump()
            shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), "zelmorix-web-failure.png")
            with open(shot, "wb") as out:
                out.write(page.browser.screenshot())
            print("not ok - %s (screenshot: %s)" % (failure, shot), flush=True)
            print("%d passed, 1 failed" % passed)
            return 1
        finally:
            page.browser.close()
        try:
            spoilt_pictures(address)
            passed += 1
            print("ok - a missing and an undecodable picture are reported, and the game goes on")
        except AssertionError as failure:
            print("not ok - %s" % failure, flush=True)
            print("%d passed, 1 failed" % passed)
            return 1
    print("%d passed, 0 failed" % passed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
