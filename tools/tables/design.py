"""The vocabulary in which a universe is described.

A depth is the base-10 logarithm of an amount of energy: depth 6 is a million, and a
universe ends a little past depth 300.
"""

from dataclasses import dataclass
from typing import NamedTuple


class Disaster(NamedTuple):
    cost: float
    coefficient: float
    duration: float
    productivity: float


class Ladder(NamedTuple):
    """Prices from depth `first` on, whose gap widens from `first_gap` to `gap` depths."""

    first: float
    first_gap: float
    gap: float


@dataclass(frozen=True)
class Universe:
    index: int
    disasters: list[Disaster]

    # Two constants of the game's own rules, which the estimate of income has to know.
    atoms_for_first_dark_energy: float
    broker_discount: float

    # (depth, seconds): how long a player who has got that deep needs to earn as much again.
    # This is the main dial: halve the seconds and that stretch of the game goes faster.
    pace: list[tuple[float, float]]
    # The pace swings by this factor either way, once in so many depths.
    swing: float
    swing_period: float

    first_villain_price: float
    # The depths of the first and the last broker, or None for a universe without them.
    broker_depths: tuple[float, float] | None

    # Each disaster's first milestones make it faster; later ones, `milestone_gap` depths apart, stronger.
    speed_levels: list[int]
    milestone_gap: float
    milestone_multipliers: list[int]
    # Every n-th of the later milestones strengthens another disaster instead; 0 for never.
    gift_every: int
    # level: the rewards for having every disaster there.
    shared_milestones: dict[int, list[str]]

    upgrade_ladder: Ladder
    # Of each disaster's first upgrade.
    opening_multiplier: int
    # What an upgrade of one disaster, or of all, may multiply by; the generator picks the one that holds the pace.
    upgrade_multipliers: list[int]
    all_upgrade_multipliers: list[int]
    dark_ladder: Ladder
    dark_multiplier: int
