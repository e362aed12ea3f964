"""The sound effects. They keep to C, D, E, G and A, which agree with the music of every universe."""

from synth import GLASS, HARP, HOLLOW, WARM, WOOD
from synth import glide, held, mix, normalised, reverberated, run, samples, shaped, wind

ENERGY_NOTES = ("C5 G5", "D5 A5", "E5 A5", "G5 C6")


def effect(cues, peak, tail=0.0):
    sound = mix(cues)
    if tail:
        sound = shaped(reverberated(sound + [0.0] * samples(tail), 2 * tail, 0.12), 0, tail)
    return normalised(sound, peak)


def effects():
    """Every effect by file name. The more often one is heard, the shorter and quieter it is."""
    sounds = {
        "button_click": effect(run("E5", 0, 0, 0.07, WOOD) + [(0, 0.5, glide("A4", "A3", 0.04))], peak=0.3),
        "quenvate": effect(
            [(0, 1, glide("G4", "G2", 0.2, WARM, swell=0.03)), (0, 0.45, wind("A5", "A3", 0.26, swell=0.06))],
            peak=0.34,
        ),
        "activate_disaster": effect(
            [(0, 1, glide("C4", "C2", 0.45, WARM, swell=0.02)), (0, 0.5, wind("C4", "C6", 0.5, swell=0.3))]
            + run("C4 G4 C5 E5", 0.06, 0.06, 0.7, HARP, gain=0.6),
            peak=0.5,
            tail=0.3,
        ),
        # Two dull knocks, falling: a button that cannot be used yet.
        "refused": effect(run("D4 C4", 0, 0.07, 0.09, WOOD) + [(0, 0.4, glide("D3", "C3", 0.08))], peak=0.26),
        "upgrade_button": effect(run("G4 C5 G5", 0, 0.05, 0.3, GLASS), peak=0.38, tail=0.15),
        "villain_button": effect(
            run("A3 C4 E4", 0, 0.08, 0.22, HOLLOW) + run("A4", 0.27, 0, 0.5, HARP), peak=0.45, tail=0.25
        ),
        "store_buy": effect(
            run("C5 E5 G5 C6 - G5 E6", 0, 0.08, 0.8, GLASS) + [(0, 0.25, held(p, 1.2, WARM)) for p in ("C4", "G4")],
            peak=0.5,
            tail=0.5,
        ),
        "reset": effect(
            run("A5 E5 D5 A4 E4 A3", 0, 0.09, 0.6, GLASS) + [(0, 0.8, wind("A5", "A2", 1.0, swell=0.2))],
            peak=0.45,
            tail=0.4,
        ),
        "warp": effect(
            [(0, 0.6, glide("C3", "C5", 1.0, WARM, swell=0.7)), (0, 0.7, wind("C3", "C6", 1.1, swell=0.7))]
            + run("G4 A4 C5 D5 E5 G5 C6", 0.4, 0.08, 0.7, GLASS, gain=0.5),
            peak=0.5,
            tail=0.5,
        ),
        "time_travel": effect(
            # Notes played backwards sound like time rewinding; the chord after them is the arrival.
            [(at, gain, note[::-1]) for at, gain, note in run("A5 G5 E5 D5 C5 A4 G4", 0, 0.14, 0.7, GLASS, gain=0.6)]
            + [(0, 0.7, wind("A5", "A2", 1.8, swell=0.6))]
            + run("C3 G3 E4 D5 G5", 1.55, 0.04, 1.4, HARP, gain=0.5),
            peak=0.55,
            tail=0.6,
        ),
        "black_hole": effect(
            [(0, 0.5, glide(start, end, 2.0, WARM, swell=0.35)) for start, end in (("A4", "A1"), ("E4", "E2"))]
            + [(0, 1, wind("E5", "A1", 2.2, swell=0.4))]
            + run("A2 A4 E5", 1.8, 0.07, 0.9, HARP, gain=0.4),
            peak=0.55,
            tail=0.5,
        ),
    }
    for index, notes in enumerate(ENERGY_NOTES):
        sounds[f"energy_{index}"] = effect(run(notes, 0, 0.04, 0.2, GLASS), peak=0.28)
    return sounds
