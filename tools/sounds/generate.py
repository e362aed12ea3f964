#!/usr/bin/env python3
"""Writes the sound effects and the music into assets/. Run it after changing them, and commit the files."""

from pathlib import Path

from effects import effects
from music import PIECES, loop
from synth import write_wav

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    for name, sound in effects().items():
        write_wav(ASSETS / "sounds" / f"{name}.wav", sound)
    for universe, piece in enumerate(PIECES):
        write_wav(ASSETS / "worlds" / str(universe) / "music.wav", loop(piece))


if __name__ == "__main__":
    main()
