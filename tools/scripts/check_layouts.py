#!/usr/bin/env python3
"""Runs qmllint over every layout, with the module Engine as the build describes it, and fails on its warnings, less
those that Qt 6.4 reports wrongly."""

import json
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAYOUTS = ROOT / "assets" / "layouts"
# Debian keeps Qt 6's tools out of the path.
QMLLINT = shutil.which("qmllint6") or shutil.which("qmllint", path="/usr/lib/qt6/bin") or "qmllint"

# Each entry: the start of the message, the text that it points at (None for any), and why it is wrong.
WRONG = [
    (
        'Property "cellWidth" not found on type',
        "cellWidth",
        "An item's parent is the stack that a default property alias moves it into, or the row that code makes it "
        "under; qmllint takes the item around it in the file for its parent",
    ),
    (
        "Cannot assign binding of type QSizeF to QSize",
        None,
        "The engine rounds the size that Qt.size() makes to the whole numbers of Image.sourceSize; Qt 6.4's qmllint "
        "knows no such conversion",
    ),
]


def is_wrong(warning, source):
    start = warning.get("charOffset", -1)
    pointed = source[start : start + warning.get("length", 0)] if start >= 0 else ""
    return any(
        warning["message"].startswith(message) and what in (None, pointed) for message, what, _reason in WRONG
    )


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release"
    modules = build / "qml"
    if not (modules / "Engine" / "qmldir").exists():
        print(f"{modules}/Engine is missing: build the release preset first", file=sys.stderr)
        return 2
    files = sorted(str(path) for path in LAYOUTS.rglob("*.qml"))
    command = [QMLLINT, "--json", "-", "-I", str(modules), "-I", str(LAYOUTS), *files]
    report = json.loads(subprocess.run(command, capture_output=True, text=True, check=False).stdout)

    faults = []
    for checked in report["files"]:
        path = Path(checked["filename"])
        source = path.read_text()
        for warning in checked["warnings"]:
            if warning["type"] in ("warning", "critical") and not is_wrong(warning, source):
                where = f"{path.relative_to(ROOT)}:{warning.get('line', 0)}:{warning.get('column', 0)}"
                faults.append(f"{where}: {warning['message']}")
    print("\n".join(faults) or f"{len(files)} layouts pass qmllint")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
