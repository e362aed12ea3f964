"""The things that the atoms destroyed are compared with.

A name completes "You've destroyed the same amount of atoms as are in ...!".
"""

from typing import NamedTuple


class Equivalent(NamedTuple):
    name: str
    mantissa: float
    exponent: int
    sprite: str


# Mass divided by the mean mass of an atom; dark matter is not counted.
MEASURED = [
    Equivalent("a cold virus", 1, 6, "virus"),
    Equivalent("a bacterium", 1, 11, "bacterium"),
    Equivalent("a red blood cell", 9, 12, "blood_cell"),
    Equivalent("a tardigrade", 2, 17, "tardigrade"),
    Equivalent("a snowflake", 1, 20, "snowflake"),
    Equivalent("a honeybee", 1, 22, "bee"),
    Equivalent("a cup of coffee", 2.5, 25, "coffee"),
    Equivalent("an astronaut", 7, 27, "astronaut"),
    Equivalent("a blue whale", 1.5, 31, "whale"),
    Equivalent("the Great Pyramid", 1.8, 35, "pyramid"),
    Equivalent("Halley's Comet", 2, 40, "comet"),
    Equivalent("the Earth's oceans", 1.4, 47, "ocean"),
    Equivalent("the Earth", 1.3, 50, "earth"),
    Equivalent("Saturn", 2.3, 53, "saturn"),
    Equivalent("the Sun", 1, 57, "sun"),
    Equivalent("the Orion Nebula", 2, 60, "nebula"),
    Equivalent("the Omega Centauri cluster", 4, 63, "star_cluster"),
    Equivalent("the Milky Way", 1, 68, "galaxy"),
    Equivalent("the Laniakea Supercluster", 1.5, 73, "supercluster"),
    Equivalent("the observable universe", 1, 80, "universe"),
]

INVENTED = [
    Equivalent("a dozen free-range universes", 1.2, 81, "egg_box"),
    Equivalent("a multiverse bubble bath", 4, 90, "bubble_bath"),
    Equivalent("a googol-sided die", 1, 100, "die"),
    Equivalent("every sock ever lost", 7, 110, "sock"),
    Equivalent("string theory's ball of string", 1.1, 121, "yarn"),
    Equivalent("the turtles all the way down", 3, 145, "turtles"),
    Equivalent("the library of unwritten books", 6, 159, "books"),
    Equivalent("a fully booked infinite hotel", 8, 188, "hotel"),
    Equivalent("all of Schrödinger's cats", 9, 204, "cat_box"),
    Equivalent("eternity's egg timer", 3, 221, "hourglass"),
    Equivalent("the last slice of pi", 3.14, 259, "pie"),
    Equivalent("reality's only backup", 1.44, 276, "backup"),
    Equivalent("the fine print of creation", 5, 292, "fine_print"),
    Equivalent("absolutely everything", 1, 307, "everything"),
]

LOCAL_CURIOSITIES = [
    [
        Equivalent("a snow globe of big bangs", 2, 133, "snow_globe"),
        Equivalent("a cosmos with sprinkles", 5, 173, "doughnut"),
        Equivalent("a jar of pickled timelines", 4, 240, "jar"),
    ],
    [
        Equivalent("the rubber duck of unreason", 2, 133, "duck"),
        Equivalent("the teapot that orbits everything", 5, 173, "teapot"),
        Equivalent("space-time set in jelly", 4, 240, "jelly"),
    ],
    [
        Equivalent("the anvil that stars are made on", 2, 133, "anvil"),
        Equivalent("one small sip for a god", 5, 173, "goblet"),
        Equivalent("the tree that worlds grow on", 4, 240, "world_tree"),
    ],
]


def equivalents_of(universe_index):
    rows = MEASURED + INVENTED + LOCAL_CURIOSITIES[universe_index]
    return sorted(rows, key=lambda row: row.exponent)
