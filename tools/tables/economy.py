"""Turns the description of a universe into milestones, villains and upgrades.

Dark energy grows with the square root of progress, so the tables must supply the other
square root, evenly, over three hundred depths: a little too much and the game runs away,
a little too little and it stalls for good. Everything is therefore laid out by simple rules
except the multipliers of the energy upgrades. Each of those is chosen, in order of price, to
lift its disaster (or all of them) back onto the universe's pace, which also makes the
disasters take turns as the best earner.
"""

import itertools
import math
from typing import NamedTuple

ALL = "ALL"
DARK_STRENGTH = "DE"

LAST_LEVEL_DEPTH = 305.2
LAST_UPGRADE_DEPTH = 304
LAST_DARK_DEPTH = 145
LEVEL_ROUNDING = 25
GIFT_DISTANCE = 3
SPEED_MULTIPLIER = 2
VILLAIN_PRICE_GROWTH = 4
VILLAIN_PRICE_IN_FIRST_LEVELS = 3
SHADE_PRICES = {0: 1e4, 3: 1e7, 6: 1e10, 8: 1e13}
ACTIVATE_ALL_PRICE = 25

GAP_WIDENING = 1.03
# The upgraded disaster is lifted to this share of the income; the others bring the rest.
LEADER_SHARE = 1 / 4
DISASTERS_PER_ALL_UPGRADE = 3
ROUNDS_PER_STRENGTH_UPGRADE = 4
FREE_LEVELS = [10, 25, 50]
BASE_DARK_STRENGTH = 2
# Dark upgrades are bought without a question up to a fiftieth of the dark energy held.
DARK_BALANCE_PER_PRICE = 50


class Milestone(NamedTuple):
    level: int
    target: int
    multiplier: int
    speed: bool


class Upgrade(NamedTuple):
    target: int | str
    value: int
    price: float
    free_levels: bool = False


def round_price(amount):
    return float(f"{amount:.1e}")


def nearest(multipliers, wanted):
    return min(multipliers, key=lambda multiplier: abs(math.log(multiplier / wanted)))


def ladder_prices(ladder, last_depth):
    depth, gap = ladder.first, ladder.first_gap
    while depth <= last_depth:
        mantissa = round(2 * 10 ** (depth % 1)) / 2
        yield round_price(mantissa * 10.0 ** math.floor(depth))
        depth += gap
        gap = min(gap * GAP_WIDENING, ladder.gap)


def upgrade_targets(disaster_count):
    """Round after round: each disaster in turn, with upgrades for all of them in between."""
    for round_number in itertools.count():
        for disaster in range(disaster_count):
            yield disaster
            if (disaster + 1) % DISASTERS_PER_ALL_UPGRADE == 0:
                yield ALL
        if round_number % ROUNDS_PER_STRENGTH_UPGRADE == 1:
            yield DARK_STRENGTH


class Economy:
    """The generated tables of one universe."""

    def __init__(self, universe):
        self.universe = universe
        self.indices = range(len(universe.disasters))
        self.milestones = [self._milestones(index) for index in self.indices]
        self.villain_prices = [self._villain_price(index) for index in self.indices]
        self.broker_prices = [self._broker_price(index) for index in self.indices] if universe.broker_depths else []
        self.dark_upgrades = list(self._dark_upgrades())
        self.energy_upgrades = []
        self._add_energy_upgrades()

    def _milestones(self, index):
        universe = self.universe
        disaster = universe.disasters[index]
        depth_per_level = math.log10(disaster.coefficient)
        last = int((LAST_LEVEL_DEPTH - math.log10(disaster.cost)) / depth_per_level) // LEVEL_ROUNDING * LEVEL_ROUNDING
        step = round(universe.milestone_gap / depth_per_level / LEVEL_ROUNDING) * LEVEL_ROUNDING
        first = (universe.speed_levels[-1] // step + 1) * step

        result = [Milestone(level, index, SPEED_MULTIPLIER, speed=True) for level in universe.speed_levels]
        multipliers = itertools.cycle(universe.milestone_multipliers)
        for number, level in enumerate([*range(first, last - step // 2, step), last], start=1):
            is_gift = universe.gift_every and number % universe.gift_every == 0
            target = (index + GIFT_DISTANCE) % len(self.indices) if is_gift else index
            result.append(Milestone(level, target, next(multipliers), speed=False))
        return result

    def _villain_price(self, index):
        if index == 0:
            return self.universe.first_villain_price
        fee = self.universe.first_villain_price * VILLAIN_PRICE_GROWTH**index
        return round_price(fee + VILLAIN_PRICE_IN_FIRST_LEVELS * self.universe.disasters[index].cost)

    def _broker_price(self, index):
        first, last = self.universe.broker_depths
        return round_price(10 ** (first + (last - first) * index / self.indices[-1]))

    def _dark_upgrades(self):
        prices = ladder_prices(self.universe.dark_ladder, LAST_DARK_DEPTH)
        targets = itertools.chain([DARK_STRENGTH], upgrade_targets(len(self.indices)))
        bought = dict.fromkeys(self.indices, 0)
        for price, target in zip(prices, targets):
            if target == DARK_STRENGTH:
                yield Upgrade(target, 1, price)
            elif target == ALL:
                yield Upgrade(target, self.universe.dark_multiplier, price)
            else:
                bought[target] += 1
                turn = bought[target] + target
                if turn % 4 == 0:
                    yield Upgrade(target, FREE_LEVELS[turn // 4 % len(FREE_LEVELS)], price, free_levels=True)
                else:
                    yield Upgrade(target, self.universe.dark_multiplier, price)

    def _add_energy_upgrades(self):
        prices = ladder_prices(self.universe.upgrade_ladder, LAST_UPGRADE_DEPTH)
        for price, target in zip(prices, upgrade_targets(len(self.indices))):
            is_opening = all(upgrade.target != target for upgrade in self.energy_upgrades)
            if target == DARK_STRENGTH:
                value = 1
            elif target == ALL:
                value = nearest(self.universe.all_upgrade_multipliers, self._shortfall(self.indices, price))
            elif is_opening:
                value = self.universe.opening_multiplier
            else:
                value = nearest(self.universe.upgrade_multipliers, LEADER_SHARE * self._shortfall([target], price))
            self.energy_upgrades.append(Upgrade(target, value, price))

    def _shortfall(self, indices, energy):
        """The factor by which these disasters together earn less than the pace asks for."""
        wanted = energy / self._seconds_to_earn(math.log10(energy))
        return wanted / sum(self._income(index, energy) for index in indices)

    def _seconds_to_earn(self, depth):
        pace = self.universe.pace
        swing = self.universe.swing ** math.sin(2 * math.pi * depth / self.universe.swing_period)
        for (start, start_seconds), (end, end_seconds) in itertools.pairwise(pace):
            if depth < end:
                return swing * start_seconds * (end_seconds / start_seconds) ** ((depth - start) / (end - start))
        return swing * pace[-1][1]

    def _level(self, index, energy):
        """The level that this much energy buys."""
        cost, coefficient, _, _ = self.universe.disasters[index]
        depth = math.log10(energy * (coefficient - 1) / cost + 1)
        if self.broker_prices and self.broker_prices[index] <= energy:
            depth -= math.log10(self.universe.broker_discount)
        return int(depth / math.log10(coefficient))

    def _income(self, index, energy):
        """A disaster's energy per second for a player who has this much, and the dark energy that it pays."""
        levels = [self._level(other, energy) for other in self.indices]
        dark_energy = math.sqrt(energy / self.universe.atoms_for_first_dark_energy)
        upgrades = self.energy_upgrades + [
            upgrade for upgrade in self.dark_upgrades if upgrade.price * DARK_BALANCE_PER_PRICE <= dark_energy
        ]
        strength = BASE_DARK_STRENGTH + sum(upgrade.value for upgrade in upgrades if upgrade.target == DARK_STRENGTH)

        income = self.universe.disasters[index].productivity * levels[index]
        income *= 1 + dark_energy * strength / 100
        income *= math.prod(u.value for u in upgrades if u.target in (index, ALL) and not u.free_levels)
        for level, milestones in zip(levels, self.milestones):
            income *= math.prod(m.multiplier for m in milestones if m.target == index and m.level <= level)
        for level, rewards in self.universe.shared_milestones.items():
            if level <= min(levels):
                income *= math.prod(int(reward.rstrip("s")) for reward in rewards if not reward.endswith("c"))
        return income
