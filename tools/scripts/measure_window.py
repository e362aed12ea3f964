#!/usr/bin/env python3
"""Measures the game in a real window: the time from start to a playable main screen, the memory it holds, and the
share of a core that the whole process takes in front at rest and in the background. The first and the second are
set beside those of the floor, a bare window of ten rows (`velmora-bench --floor-window`), measured in the same run.
The start and the share in front at rest are each the median of five runs of both, the game and the floor taking
turns, so that a busy moment of the machine weighs on both alike.

Usage: measure_window.py BUILD_FOLDER [SAVE.json] [SECONDS_MEASURED]

The save (default: tests/saves/late.json) is stored in a new profile by the driver first, so the game opens on its
main screen. Without a display the script runs itself under xvfb-run. Needs xdotool and xwininfo.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

READY = "main screen: ready"
FLOOR_READY = "floor: ready"
LAUNCHES = 5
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


def window_of(process):
    found = subprocess.run(["xdotool", "search", "--pid", str(process.pid)], capture_output=True, text=True).stdout
    return found.split()[-1]


def give_focus(process):
    # Without a window manager the window is never given the focus, so it has none to lose: give it first.
    subprocess.run(["xdotool", "windowfocus", "--sync", window_of(process)], check=True)


def send_to_background(process):
    root = next(line.split()[3] for line in subprocess.check_output(["xwininfo", "-root"], text=True).splitlines()
                if "Window id" in line)
    give_focus(process)
    time.sleep(1)
    subprocess.run(["xdotool", "windowfocus", root], check=True)


def cpu_share(pid, seconds):
    """The share of a core that the whole process, all its threads included, takes over that time."""
    ticks, since = cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_ticks(pid) - ticks) / os.sysconf("SC_CLK_TCK") / (time.monotonic() - since)


class launched:
    """A program started in a real window, and the lines it has logged; `ready` is how long it took to log the line."""

    def __init__(self, command, ready_line):
        self.lines = []
        ready = threading.Event()
        started = time.monotonic()
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

        def read_log():
            for line in self.process.stderr:
                self.lines.append(line)
                if ready_line in line:
                    ready.set()

        threading.Thread(target=read_log, daemon=True).start()
        if not ready.wait(30):
            self.end()
            sys.exit(f"{command[0]} did not log \"{ready_line}\":\n" + "".join(self.lines))
        self.ready = time.monotonic() - started

    def in_front_at_rest(self, seconds):
        time.sleep(2)
        give_focus(self.process)
        time.sleep(2)
        return cpu_share(self.process.pid, seconds)

    def end(self):
        self.process.terminate()
        self.process.wait(30)


def fresh_copy(profile, folder):
    """A copy of the prepared profile, so that every launch finds the game as the first one did."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(profile, folder)
    return folder


def median_launches(build, profile, scratch):
    """The median times to the ready lines of the game and of the floor, launched in turns."""
    game_times, floor_times = [], []
    for _ in range(LAUNCHES):
        game = launched([build / "velmora", "--profile", fresh_copy(profile, scratch / "launch")], READY)
        game_times.append(game.ready)
        game.end()
        floor = launched([build / "velmora-bench", "--floor-window"], FLOOR_READY)
        floor_times.append(floor.ready)
        floor.end()
    return statistics.median(game_times), statistics.median(floor_times)


def median_in_front(build, profile, scratch, seconds):
    """The median shares of a core in front at rest of the game and of the floor, measured in turns."""
    game_shares, floor_shares = [], []
    for _ in range(LAUNCHES):
        game = launched([build / "velmora", "--profile", fresh_copy(profile, scratch / "rest")], READY)
        game_shares.append(game.in_front_at_rest(seconds))
        game.end()
        floor = launched([build / "velmora-bench", "--floor-window"], FLOOR_READY)
        floor_shares.append(floor.in_front_at_rest(seconds))
        floor.end()
    return statistics.median(game_shares), statistics.median(floor_shares)


def print_against_floor(title, game, floor, unit):
    print(f"{title}: game {game:.3f}{unit}, floor {floor:.3f}{unit}, ratio {game / floor:.2f}")


def main():
    build = Path(sys.argv[1]).resolve()
    save = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "tests/saves/late.json"
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30
    scratch = Path(tempfile.mkdtemp())
    try:
        make_profile(build, save, scratch / "profile")
        game_start, floor_start = median_launches(build, scratch / "profile", scratch)
        game_in_front, floor_in_front = median_in_front(build, scratch / "profile", scratch, seconds)

        game = launched([build / "velmora", "--profile", fresh_copy(scratch / "profile", scratch / "rest")], READY)
        time.sleep(1)
        print("resident after start: {} kB (peak {} kB)".format(*memory_kb(game.process.pid)))

        send_to_background(game.process)
        time.sleep(2)
        if not any("main: focused:False" in line for line in game.lines):
            sys.exit("The window did not lose the focus.")
        in_background = cpu_share(game.process.pid, seconds)
        print("resident at the end: {} kB (peak {} kB)".format(*memory_kb(game.process.pid)))
        game.end()

        print_against_floor(f"start to playable main screen, median of {LAUNCHES}", game_start, floor_start, " s")
        print_against_floor(f"in front at rest, % of a core over {seconds:g} s, median of {LAUNCHES}",
                            game_in_front * 100, floor_in_front * 100, " %")
        print(f"in the background: {in_background * 100:.2f} % of a core over {seconds:g} s")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1024x24",
                               sys.executable, *sys.argv])
    main()
