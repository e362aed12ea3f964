"""The music: one calm loop for each universe."""

from dataclasses import dataclass

from synth import CHOIR, GLASS, HARP, HOLLOW, PURE, WARM, WOOD, held, mix, normalised, reverberated, run, samples

# Quiet enough that the softest effect stands out.
PEAK = 0.22
CHORD_OVERLAP = 1.6


@dataclass
class Piece:
    """Each bar is (chord from the bass up, melody). The figure picks chord notes by index, "-" being a rest."""

    bar_seconds: float
    bars: tuple
    pad: tuple
    pad_gain: float
    figure: str
    figure_timbre: tuple
    figure_ring: float
    lead: tuple
    lead_ring: float
    hall_seconds: float


# Our own cosmos: slow, wide and a little lonely, with glass bells for stars.
COSMOS = Piece(
    bar_seconds=6.0,
    bars=(
        ("A2 E3 C4 G4", "E5 - - B4 C5 - - -"),
        ("F2 C3 A3 E4", "- - A4 - G5 - E5 -"),
        ("C3 G3 D4 E4", "D5 - - - - G4 - -"),
        ("G2 D3 B3 A4", "- - B4 D5 - - A5 -"),
        ("A2 E3 C4 G4", "G5 - - E5 - - B5 -"),
        ("D3 A3 C4 F4", "A5 - - - E5 - D5 -"),
        ("F2 C3 A3 E4", "- C5 - G5 - - A4 -"),
        ("E2 D3 B3 G4", "B4 - - - - - - -"),
    ),
    pad=WARM,
    pad_gain=0.2,
    figure="- 2 - - - 3 - 2",
    figure_timbre=PURE,
    figure_ring=2.5,
    lead=GLASS,
    lead_ring=3.5,
    hall_seconds=4.0,
)

# The mad world: a tiptoeing music box that limps along in seven beats.
MADNESS = Piece(
    bar_seconds=3.5,
    bars=(
        ("F2 A3 C4 E4", "A4 - B4 C5 - - F5 - B4 - - - - -"),
        ("F2 B3 D4 G4", "- - G5 - D5 - - - B4 A4 B4 - - -"),
        ("F2 A3 C4 E4", "A4 - B4 C5 - - A5 - E5 - - - B5 -"),
        ("E2 G3 B3 D4", "G5 - - - D5 E5 - - - - - - - -"),
        ("D3 A3 C4 F4", "F5 - E5 - A4 - - - B4 C5 B4 - - -"),
        ("G2 B3 D4 F4", "- - D5 - - G4 F5 - - - B4 - - -"),
        ("A2 G3 C4 E4", "C5 - G5 - - - E5 D5 E5 - - - A4 -"),
        ("B2 A3 D4 F4", "B4 - - - F5 - - - - - - - - -"),
        ("F2 A3 C4 E4", "A5 - B5 C6 - - F5 - B5 - - - - -"),
        ("F2 B3 D4 G4", "- - G5 - D5 - - - B4 A4 B4 - - -"),
        ("D3 A3 C4 F4", "C5 - - A4 - - E5 - D5 - - - - -"),
        ("C3 G3 B3 E4", "- - - - G4 - - - B4 - G4 - - -"),
    ),
    pad=HOLLOW,
    pad_gain=0.09,
    figure="1 3 2 3 1 2 3",
    figure_timbre=WOOD,
    figure_ring=0.7,
    lead=WOOD,
    lead_ring=1.3,
    hall_seconds=1.8,
)

# The gods: a harp and a distant choir in a vast hall.
PANTHEON = Piece(
    bar_seconds=6.0,
    bars=(
        ("D3 A3 D4 F4 A4", "D5 - - A5"),
        ("G2 G3 D4 G4 B4", "G5 - D5 -"),
        ("F2 A3 C4 F4 A4", "C5 - F5 E5"),
        ("C3 G3 C4 E4 G4", "G5 - - -"),
        ("D3 A3 D4 F4 A4", "A5 - F5 D5"),
        ("A2 A3 C4 E4 A4", "E5 - - C6"),
        ("G2 G3 D4 G4 B4", "B5 - G5 -"),
        ("A2 A3 D4 E4 A4", "E5 - - -"),
    ),
    pad=CHOIR,
    pad_gain=0.15,
    figure="0 1 2 3 4 - 3 - 2 4 - -",
    figure_timbre=HARP,
    figure_ring=2.4,
    lead=HARP,
    lead_ring=4.5,
    hall_seconds=5.0,
)

PIECES = (COSMOS, MADNESS, PANTHEON)


def bar_cues(piece, start, chord, melody):
    notes = chord.split()
    figure = " ".join(step if step == "-" else notes[int(step)] for step in piece.figure.split())
    cues = [(start, piece.pad_gain, held(note, piece.bar_seconds * CHORD_OVERLAP, piece.pad)) for note in notes]

    # A chord takes a while to swell, so the struck notes wait for it.
    start += piece.bar_seconds * (CHORD_OVERLAP - 1) / 2
    for line, ring, timbre, gain in (
        (figure, piece.figure_ring, piece.figure_timbre, 0.28),
        (melody, piece.lead_ring, piece.lead, 0.45),
    ):
        cues += run(line, start, piece.bar_seconds / len(line.split()), ring, timbre, gain)
    return cues


def loop(piece):
    cues = [cue for i, bar in enumerate(piece.bars) for cue in bar_cues(piece, i * piece.bar_seconds, *bar)]
    dry = mix(cues, loop_seconds=len(piece.bars) * piece.bar_seconds)

    # The hall hears the end of the loop first, so that its echoes carry across the seam.
    lead_in = samples(2 * piece.hall_seconds)
    wet = reverberated(dry[-lead_in:] + dry, piece.hall_seconds, 0.09)
    return normalised(wet[lead_in:], PEAK)
