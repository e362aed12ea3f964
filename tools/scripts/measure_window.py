#!/usr/bin/env python3
"""Measures the game in a real window: the time from start to a playable main screen, the memory it holds, and the
share of a core it takes in the background.

Usage: measure_window.py BUILD_FOLDER [SAVE.json] [SECONDS_IN_BACKGROUND]

The save (default: tests/saves/late.json) is stored in a new profile by the driver first, so the game opens on its
main screen. Without a display the script runs itself under xvfb-run. Needs xdotool and xwininfo.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

READY = "main screen: ready"
ROOT = Path(__file__).resolve().parents[2]


def make_profile(build, save, folder):
    subprocess.run(
        [build / "velmora-drive", "--profile", folder, "--save", save],
        input=b"wait 1\n", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
    )


def memory_kb(pid):
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{pid}/status").read_text().splitlines())
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


def cpu_ticks(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def send_to_background():
    window = subprocess.run(["xdotool", "search", "--name", "^Velmora$"], capture_output=True, text=True).stdout.split()
    root = next(line.split()[3] for line in subprocess.check_output(["xwininfo", "-root"], text=True).splitlines()
                if "Window id" in line)
    # Without a window manager the window is never given the focus, so it has none to lose: give it first.
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    time.sleep(1)
    subprocess.run(["xdotool", "windowfocus", root], check=True)


def main():
    build = Path(sys.argv[1]).resolve()
    save = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "tests/saves/late.json"
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30
    scratch = Path(tempfile.mkdtemp())
    try:
        make_profile(build, save, scratch / "profile")
        lines = []
        ready = threading.Event()
        started = time.monotonic()
        game = subprocess.Popen([build / "velmora", "--profile", scratch / "profile"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)

        def read_log():
            for line in game.stderr:
                lines.append(line)
                if READY in line:
                    ready.set()

        threading.Thread(target=read_log, daemon=True).start()
        if not ready.wait(30):
            sys.exit("The main screen did not become ready:\n" + "".join(lines))
        print(f"start to playable main screen: {time.monotonic() - started:.3f} s")
        time.sleep(3)
        print("resident after start: {} kB (peak {} kB)".format(*memory_kb(game.pid)))

        send_to_background()
        time.sleep(2)
        if not any("main: focused:False" in line for line in lines):
            sys.exit("The window did not lose the focus.")
        ticks, since = cpu_ticks(game.pid), time.monotonic()
        time.sleep(seconds)
        share = (cpu_ticks(game.pid) - ticks) / os.sysconf("SC_CLK_TCK") / (time.monotonic() - since)
        print(f"in the background: {share * 100:.2f} % of a core over {seconds:g} s")
        print("resident at the end: {} kB (peak {} kB)".format(*memory_kb(game.pid)))
        game.terminate()
        game.wait(30)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1024x24",
                               sys.executable, *sys.argv])
    main()
