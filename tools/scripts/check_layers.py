#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer, a header of another folder of its own layer that is
not listed below, or Qt outside the layers that wrap it."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
QT_FOLDERS = {"engine", "services"}

# The folders of one layer share a library, so the build would let any of them use any other. Only these includes
# cross from one to another: the including folder, then the included folder or header, each a path from src/.
# Whatever else they share lies in a lower layer, such as ui/screen_directory.h and app/shop_access.h.
CROSSINGS = {
    ("model", "events"): "The save document and the balance tables hold the records of the timed events",
    ("events", "model"): "A timed event measures its goals on the running model and sells the model's products",
    ("app", "online"): "The application root makes the cloud save service, and start-up signs in through its bridge",
    ("online", "app"): "The cloud copy is written through the application's backend, document and network clock",
    ("screens", "shop"): "The main screen, its header, its windows and the menu open the shop's windows and offers",
    ("screens", "milestones_statistics"): "The bottom panel and the menu open the achievements",
    ("screens", "account"): "The settings open the account's windows",
    ("shop", "screens/meta"): "The shop's windows show the shared reward popup, animations and booster explanations",
    ("shop", "screens/widgets"): "The shop's boosts are built on the boost popups and countdowns of screens",
    ("milestones_statistics", "screens/main/game_over_controller.h"): "The achievements offer the game-over reset",
    ("milestones_statistics", "screens/meta/stuck_controller.h"): "The statistics count the resets when stuck",
}

# Orders of layers that are rules of their own, so that rearranging the build cannot quietly undo them: the first folder
# lies in a lower layer than the second, and so never includes its headers.
BELOW = {
    ("model", "ui"): "The rules play without windows: the simulated player and the save fuzzer link the model alone",
}


def layer_of_each_folder():
    """Reads the order of the layers from the build, so that it is written down only once."""
    layers = re.findall(r"velmora_layer\(\w+\s+FOLDERS([a-z_\s]+)", (ROOT / "CMakeLists.txt").read_text())
    return {folder: rank for rank, folders in enumerate(layers) for folder in folders.split()}


def within(path, prefix):
    return path == prefix or path.startswith(prefix + "/")


def crossing_of(source, header):
    """The entry of CROSSINGS that lets the file include the header."""
    return next((key for key in CROSSINGS if within(source, key[0]) and within(header, key[1])), None)


def faults_in(path, layers, used):
    source = path.relative_to(SOURCES).as_posix()
    folder = source.split("/")[0]
    if folder not in layers:
        yield 1, f"src/{folder} belongs to no layer"
        return
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        if re.match(r"#include <(Q|q\w+\.h)", line) and folder not in QT_FOLDERS:
            yield number, f"src/{folder} may not use Qt"
        elif included := re.match(r'#include "(([^"/]+)[^"]*)"', line):
            header, target = included[1], included[2]
            if target not in layers:
                yield number, "headers are included by their path from src/"
            elif layers[target] > layers[folder]:
                yield number, f"src/{folder} may not use src/{target}, which lies in a higher layer"
            elif layers[target] == layers[folder] and target != folder:
                if key := crossing_of(source, header):
                    used.add(key)
                else:
                    yield number, f"src/{folder} may not use src/{header}: lay what they share in a lower layer"


def main():
    layers = layer_of_each_folder()
    paths = sorted(path for path in SOURCES.glob("*/**/*") if path.suffix in (".h", ".cpp"))
    used = set()
    faults = [
        f"CMakeLists.txt: src/{low} must lie in a lower layer than src/{high}: {reason}"
        for (low, high), reason in BELOW.items()
        if layers[low] >= layers[high]
    ]
    faults += [
        f"{path.relative_to(ROOT)}:{line}: {text}" for path in paths for line, text in faults_in(path, layers, used)
    ]
    stale = sorted(CROSSINGS.keys() - used)
    faults += [f"{Path(__file__).name}: nothing crosses from {source} to {header} any more" for source, header in stale]
    print("\n".join(faults) or f"{len(paths)} files keep to their layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
