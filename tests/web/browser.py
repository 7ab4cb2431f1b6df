"""Headless Chromium driven over the DevTools protocol, and a static server
for the page: what the browser tests and the measuring script share.

Chromium is Debian's (/usr/bin/chromium, or $CHROMIUM); it is given a fresh
profile and kept off the network. As root it cannot start sandboxed, so only
then is the sandbox turned off.
"""
import base64
import contextlib
import http.client
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import websocket  # python3-websocket


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_until(what, seconds, description):
    """Polls what() until it answers something true; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        answer = what()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + description)
        time.sleep(0.02)


def wait_until_or_none(what, seconds):
    """What what() answered once true within `seconds`, or None."""
    try:
        return wait_until(what, seconds, "")
    except AssertionError:
        return None


@contextlib.contextmanager
def served(folder):
    """python3 -m http.server on loopback; yields the page's address."""
    port = free_port()
    server = subprocess.Popen(
        [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port)],
        cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def answers():
            try:
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=1)
                connection.request("HEAD", "/")
                return connection.getresponse().status == 200
            except OSError:
                return False
        wait_until(answers, 10, "the page's server")
        yield "http://127.0.0.1:%d/" % port
    finally:
        server.terminate()
        server.wait()


def chromium_path():
    found = os.environ.get("CHROMIUM") or shutil.which("chromium")
    if not found:
        raise RuntimeError("no chromium on PATH: bash setup.sh web")
    return found


class Browser:
    """One headless Chromium with one page, at a window of width x height."""

    def __init__(self, width=800, height=600, extra=()):
        self.profile = tempfile.mkdtemp(prefix="zelmorix-chromium-")
        arguments = [
            chromium_path(), "--headless=new", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--disable-quic", "--user-data-dir=" + self.profile,
            "--remote-debugging-port=0", "--window-size=%d,%d" % (width, height),
            "--hide-scrollbars", *extra, "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(
            arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        active = os.path.join(self.profile, "DevToolsActivePort")
        port = wait_until(lambda: self._port(active), 30, "Chromium's DevTools port")
        page = wait_until(lambda: self._page(port), 10, "Chromium's page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30)
        self.next_id = 0
        self.events = []
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(domain + ".enable")

    @staticmethod
    def _port(active):
        try:
            with open(active) as lines:
                return int(lines.readline())
        except (OSError, ValueError):
            return None

    @staticmethod
    def _page(port):
        try:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=1)
            connection.request("GET", "/json/list")
            targets = json.loads(connection.getresponse().read())
        except OSError:
            return None
        pages = [target for target in targets if target.get("type") == "page"]
        return pages[0] if pages else None

    def call(self, method, **params):
        self.next_id += 1
        asked = self.next_id
        self.socket.send(json.dumps({"id": asked, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == asked:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def until_event(self, method, seconds=30):
        """Waits for the browser to send an event of that method from now on."""
        self.socket.settimeout(seconds)
        try:
            while True:
                message = json.loads(self.socket.recv())
                if "method" in message:
                    self.events.append(message)
                    if message["method"] == method:
                        return message
        finally:
            self.socket.settimeout(30)

    def pump(self):
        """Takes the events the browser has sent meanwhile."""
        self.call("Runtime.evaluate", expression="0")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def open(self, address):
        self.call("Page.navigate", url=address)
        self.until_event("Page.loadEventFired")

    def screenshot(self):
        """The page's pixels as PNG bytes."""
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def mouse(self, kind, x, y, button="none", clicks=0):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  clickCount=clicks, buttons=1 if kind == "mousePressed" else 0)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, "left", 1)
        self.mouse("mouseReleased", x, y, "left", 1)

    KEYS = {"Escape": 27, " ": 32, "p": 80, "n": 78}

    def key(self, key):
        code = self.KEYS[key]
        name = {"Escape": "Escape", " ": "Space"}.get(key, "Key" + key.upper())
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=name,
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code,
                      text=key if kind == "keyDown" and len(key) == 1 else "")

    def console_errors(self):
        """Errors the page logged or raised, and requests that failed."""
        self.pump()
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") == "error":
                found.append("console.error: %s" % params.get("args"))
            elif method == "Runtime.exceptionThrown":
                found.append("exception: %s" % params.get("exceptionDetails"))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append("log: %s" % params["entry"].get("text"))
            elif method == "Network.loadingFailed":
                found.append("request failed: %s" % params.get("errorText"))
            elif method == "Network.responseReceived" and params["response"]["status"] >= 400:
                found.append("HTTP %d: %s" % (params["response"]["status"],
                                              params["response"]["url"]))
        return found

    def printed(self):
        """The lines the game printed (the page logs them on the console)."""
        self.pump()
        return [arg.get("value") for event in self.events
                if event["method"] == "Runtime.consoleAPICalled"
                and event["params"].get("type") == "log"
                for arg in event["params"].get("args", [])[:1]]

    def close(self):
        with contextlib.suppress(Exception):
            self.socket.close()
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, 15)
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=10)
        shutil.rmtree(self.profile, ignore_errors=True)
