"""Measures the running program; called by measure.sh inside Xvfb."""
import os
import struct
import subprocess
import sys
import time

BANNER = "....... Bon Jeu ......."
TICKS = os.sysconf("SC_CLK_TCK")
DEMO_BUTTON = (250, 340)  # top-left corner of the demonstration button


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def share_of_core(pid, seconds, during=None):
    """Processor time over the next `seconds`, as a share of one core."""
    start_ticks, start = cpu_ticks(pid), time.monotonic()
    while time.monotonic() - start < seconds:
        time.sleep(0.25)
        if during:
            during(time.monotonic() - start)
    return (cpu_ticks(pid) - start_ticks) / TICKS / (time.monotonic() - start)


def peak_resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return -1


def bmp_size(path):
    with open(path, "rb") as picture:
        header = picture.read(26)
    return struct.unpack("<ii", header[18:26])


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main(binary, root):
    """Prints the figures measured; after Ctrl-C, those measured so far."""
    report = [f"cores: {os.cpu_count()}"]
    started = time.monotonic()
    program = subprocess.Popen([binary], cwd=root, stdout=subprocess.PIPE, text=True)
    try:
        for line in program.stdout:
            if line.rstrip("\n") == BANNER:
                break
        banner_ms = (time.monotonic() - started) * 1000
        time.sleep(1)
        menu = share_of_core(program.pid, 10)
        report.append(f"main menu: {menu * 100:.1f} % of one core (target under 10 %)")

        width, height = bmp_size(os.path.join(root, "images", "Demo.bmp"))
        xdotool("mousemove", str(DEMO_BUTTON[0] + width // 2), str(DEMO_BUTTON[1] + height // 2))
        xdotool("click", "1")
        time.sleep(0.5)
        xdotool("click", "1")  # launches the ball
        time.sleep(1)
        # A press now and then puts a lost ball back in play; it does nothing
        # to a ball that is moving.
        clicks = {"next": 1.0}

        def relaunch(elapsed):
            if elapsed >= clicks["next"]:
                xdotool("click", "1")
                clicks["next"] += 1.0

        play = share_of_core(program.pid, 10, relaunch)
        report.append(f"demonstration in play: {play * 100:.1f} % of one core (target under 15 %)")
        subprocess.run(["import", "-window", "root", "/tmp/zelmorix-perf-demo.png"], check=False)
        report.append(f"start to banner: {banner_ms:.0f} ms (target within 300 ms)")
        report.append(f"peak resident memory: {peak_resident_mb(program.pid):.1f} MB (target under 64 MB)")
        report.append("screenshot of the demonstration: /tmp/zelmorix-perf-demo.png")
    except KeyboardInterrupt:
        report.append(f"interrupted by Ctrl-C: {len(report) - 1} of 4 figures measured")
        return 130
    finally:
        program.terminate()  # arrives as the window's close request
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
        print("\n".join(report))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
