"""The rules are the same code in the browser: the trace tool built for the
web, run under node, prints byte for byte what the native one prints, and
ends with the same code, on the committed trace scripts and on a seeded set
of random ones.

    /usr/bin/python3 tests/web/trace_same.py NATIVE_TOOL WEB_TOOL.js [COUNT]
"""
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(ROOT, "tests", "trace", "scripts")
KEY_P, KEY_N, KEY_SPACE, KEY_ESCAPE = 112, 110, 32, 27


def random_script(rng):
    """Passes of motions and clicks, with pauses that P ends in the same
    pass, N followed by Space, and now and then Escape or a close request."""
    lines = []
    for _ in range(rng.randint(300, 1500)):
        events = []
        for _ in range(rng.choice((0, 0, 1, 1, 2, 4))):
            roll = rng.random()
            if roll < 0.7:
                events.append("m%d" % rng.randint(-60, 60))
            elif roll < 0.9:
                events.append("c")
            elif roll < 0.97:
                events += ["k%d" % KEY_P, "m%d" % rng.randint(-9, 9), "k%d" % KEY_P]
            else:
                events.append("k%d" % KEY_N)
        lines.append(" ".join(events))
        if "k%d" % KEY_N in events:
            lines.append("k%d" % KEY_SPACE)
    ending = rng.random()
    if ending < 0.3:
        lines.append("k%d" % KEY_ESCAPE)
    elif ending < 0.5:
        lines.append("q")
    return "\n".join(lines) + "\n"


def random_options(rng):
    options = ["--lives", str(rng.choice((1, 3, 5))), "--speed", rng.choice(("0.7", "1", "1.5"))]
    # Without the autopilot a game is most often lost within some hundred
    # passes, and the defeat screen then waits for the Escape no script
    # gives: both tools stop there alike.
    if rng.random() < 0.5:
        options.append("--demo")
    return options


def run(command):
    done = subprocess.run(command, cwd=ROOT, capture_output=True, timeout=300)
    return done.returncode, done.stdout


def compare(native, web, arguments, name):
    native_run = run([native, *arguments])
    web_run = run(["node", "--no-experimental-fetch", web, *arguments])
    if native_run != web_run:
        print("not ok - %s: exit %d and %d bytes natively, exit %d and %d bytes in node"
              % (name, native_run[0], len(native_run[1]), web_run[0], len(web_run[1])))
        return False
    print("ok - %s (%d bytes, exit %d)" % (name, len(native_run[1]), native_run[0]), flush=True)
    return True


def main():
    native, web = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    results = []
    for script in sorted(os.listdir(SCRIPTS)):
        results.append(compare(native, web, [os.path.join(SCRIPTS, script)], script))
    rng = random.Random(28)
    with tempfile.TemporaryDirectory() as folder:
        for number in range(count):
            path = os.path.join(folder, "random-%d.txt" % number)
            with open(path, "w") as out:
                out.write(random_script(rng))
            options = random_options(rng)
            results.append(compare(native, web, [*options, path],
                                   "random script %d (%s)" % (number, " ".join(options))))
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
