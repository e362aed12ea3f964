#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer, or Qt outside the layers that wrap it."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
QT_FOLDERS = {"engine", "services"}


def layer_of_each_folder():
    """Reads the order of the layers from the build, so that it is written down only once."""
    layers = re.findall(r"velmora_layer\(\w+\s+FOLDERS([a-z_\s]+)", (ROOT / "CMakeLists.txt").read_text())
    return {folder: rank for rank, folders in enumerate(layers) for folder in folders.split()}


def faults_in(path, layers):
    folder = path.relative_to(SOURCES).parts[0]
    if folder not in layers:
        yield 1, f"src/{folder} belongs to no layer"
        return
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        if re.match(r"#include <(Q|q\w+\.h)", line) and folder not in QT_FOLDERS:
            yield number, f"src/{folder} may not use Qt"
        elif included := re.match(r'#include "([^"/]+)', line):
            target = included[1]
            if target not in layers:
                yield number, "headers are included by their path from src/"
            elif layers[target] > layers[folder]:
                yield number, f"src/{folder} may not use src/{target}, which lies in a higher layer"


def main():
    layers = layer_of_each_folder()
    paths = sorted(path for path in SOURCES.glob("*/**/*") if path.suffix in (".h", ".cpp"))
    faults = [f"{path.relative_to(ROOT)}:{line}: {text}" for path in paths for line, text in faults_in(path, layers)]
    print("\n".join(faults) or f"{len(paths)} files keep to their layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
