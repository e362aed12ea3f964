"""The numbers that give each universe its character."""

from design import Disaster, Ladder, Universe


def shared_milestones(early, later_levels, later_rewards):
    """The early rewards as given, then the later ones in rotation."""
    later = {level: later_rewards[n % len(later_rewards)] for n, level in enumerate(later_levels)}
    return early | later


# Our own cosmos: a steady climb that slows gently, with a burst of levels for every broker hired.
COSMOS = Universe(
    index=0,
    disasters=[
        Disaster(cost=4, coefficient=1.09, duration=1, productivity=1),
        Disaster(cost=55, coefficient=1.145, duration=2, productivity=7),
        Disaster(cost=650, coefficient=1.135, duration=5, productivity=40),
        Disaster(cost=8000, coefficient=1.125, duration=10, productivity=220),
        Disaster(cost=1e5, coefficient=1.115, duration=20, productivity=1200),
        Disaster(cost=1.4e6, coefficient=1.105, duration=45, productivity=6500),
        Disaster(cost=2e7, coefficient=1.095, duration=90, productivity=36000),
        Disaster(cost=2.8e8, coefficient=1.085, duration=180, productivity=2e5),
        Disaster(cost=3.6e9, coefficient=1.078, duration=360, productivity=1.1e6),
        Disaster(cost=4e10, coefficient=1.072, duration=720, productivity=6e6),
    ],
    atoms_for_first_dark_energy=4e11 / 9,
    broker_discount=0.00001,
    pace=[(3, 20), (8, 150), (13, 500), (18, 200), (40, 120), (120, 350), (300, 600)],
    swing=1,
    swing_period=1,
    first_villain_price=1000,
    broker_depths=(24, 132),
    speed_levels=[20, 50, 100, 175, 275, 400],
    milestone_gap=8,
    milestone_multipliers=[3, 3, 4, 5],
    gift_every=0,
    shared_milestones=shared_milestones(
        {10: ["5mc"], 30: ["2s"], 75: ["5mc"], 150: ["2s", "2pc"], 250: ["2", "10mc"], 375: ["2s", "2pc"]},
        range(500, 5001, 250),
        [["3", "10mc"], ["3", "2pc"]],
    ),
    upgrade_ladder=Ladder(first=3.7, first_gap=0.6, gap=0.85),
    opening_multiplier=3,
    upgrade_multipliers=[2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 75, 100],
    all_upgrade_multipliers=[2, 3, 4, 5, 6, 8, 10],
    dark_ladder=Ladder(first=2, first_gap=0.6, gap=0.8),
    dark_multiplier=5,
)

# The mad world: short cycles, prices in no sensible order, disasters that feed one another,
# and a pace that lurches between stampede and sulk.
MAD_WORLD = Universe(
    index=1,
    disasters=[
        Disaster(cost=3, coefficient=1.13, duration=0.8, productivity=1.25),
        Disaster(cost=77, coefficient=1.07, duration=3, productivity=9),
        Disaster(cost=999, coefficient=1.19, duration=2, productivity=66),
        Disaster(cost=13000, coefficient=1.09, duration=13, productivity=230),
        Disaster(cost=170000, coefficient=1.17, duration=7, productivity=1700),
        Disaster(cost=2.3e6, coefficient=1.08, duration=37, productivity=5500),
        Disaster(cost=3.1e7, coefficient=1.21, duration=19, productivity=53000),
        Disaster(cost=4.3e8, coefficient=1.11, duration=101, productivity=170000),
        Disaster(cost=5.9e9, coefficient=1.16, duration=61, productivity=1.3e6),
        Disaster(cost=7.7e10, coefficient=1.1, duration=239, productivity=4.4e6),
    ],
    atoms_for_first_dark_energy=4e11 / 9,
    broker_discount=0.75,
    pace=[(3, 15), (8, 100), (13, 300), (18, 150), (40, 150), (300, 230)],
    swing=3,
    swing_period=37,
    first_villain_price=333,
    broker_depths=(9, 45),
    speed_levels=[13, 66, 133, 266],
    milestone_gap=7,
    milestone_multipliers=[2, 7, 3, 2, 5],
    gift_every=2,
    shared_milestones=shared_milestones(
        {7: ["7mc"], 22: ["2s"], 55: ["3", "3pc"], 111: ["3s", "7mc"]},
        range(222, 3331, 222),
        [["3", "3pc"], ["7", "7mc"], ["2", "13mc"]],
    ),
    upgrade_ladder=Ladder(first=3.3, first_gap=0.6, gap=0.75),
    opening_multiplier=7,
    upgrade_multipliers=[2, 3, 5, 7, 11, 13, 17, 23, 31, 43, 59, 79, 101],
    all_upgrade_multipliers=[2, 3, 5, 7, 11, 13],
    dark_ladder=Ladder(first=2, first_gap=0.5, gap=0.7),
    dark_multiplier=3,
)

# The gods: long cycles, dear levels, few purchases and each of them enormous.
# A slow dawn, and then an ascent that gathers speed to the end.
PANTHEON = Universe(
    index=2,
    disasters=[
        Disaster(cost=10, coefficient=1.18, duration=2, productivity=3),
        Disaster(cost=240, coefficient=1.3, duration=6, productivity=30),
        Disaster(cost=6000, coefficient=1.28, duration=12, productivity=240),
        Disaster(cost=144000, coefficient=1.26, duration=30, productivity=1800),
        Disaster(cost=3.6e6, coefficient=1.24, duration=60, productivity=14400),
        Disaster(cost=9e7, coefficient=1.22, duration=180, productivity=120000),
        Disaster(cost=2.4e9, coefficient=1.2, duration=600, productivity=9e5),
        Disaster(cost=6e10, coefficient=1.18, duration=1200, productivity=7.2e6),
        Disaster(cost=1.5e12, coefficient=1.16, duration=3600, productivity=6e7),
    ],
    atoms_for_first_dark_energy=1e11 / 9,
    broker_discount=1,
    pace=[(3, 20), (8, 200), (13, 600), (18, 500), (60, 700), (200, 600), (300, 350)],
    swing=1,
    swing_period=1,
    first_villain_price=1200,
    broker_depths=None,
    speed_levels=[12, 48, 96, 144, 216, 288],
    milestone_gap=11,
    milestone_multipliers=[9, 12],
    gift_every=0,
    shared_milestones=shared_milestones(
        {12: ["12mc"], 48: ["2s"], 96: ["3s", "3pc"], 168: ["3s", "12mc"]},
        range(240, 2401, 240),
        [["12", "6pc"], ["12", "24mc"]],
    ),
    upgrade_ladder=Ladder(first=4, first_gap=1, gap=1.3),
    opening_multiplier=9,
    upgrade_multipliers=[2, 3, 4, 6, 9, 12, 18, 24, 36, 48, 72, 100, 144, 240, 360, 600, 1000],
    all_upgrade_multipliers=[2, 3, 4, 6, 9, 12, 18, 24, 36],
    dark_ladder=Ladder(first=2, first_gap=0.8, gap=1),
    dark_multiplier=6,
)

UNIVERSES = [COSMOS, MAD_WORLD, PANTHEON]
