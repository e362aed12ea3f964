#!/usr/bin/env python3
"""Writes the balance tables of every universe into assets/worlds.

Saves refer to rows by their position, so a released table may only grow at its end.
After a change, run velmora-simulate to see what it does to the pacing.
"""

import csv
import json
from pathlib import Path

from economy import ACTIVATE_ALL_PRICE, SHADE_PRICES, Economy
from equivalents import equivalents_of
from universes import UNIVERSES

WORLDS_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "worlds"
VILLAIN_COLUMNS = ["name", "name_localization_id", "disaster_id", "price", "sprite"]
UPGRADE_COLUMNS = ["name", "profit", "price"]


def cell(value):
    return f"{value:g}".replace("e+0", "e").replace("e+", "e") if isinstance(value, float) else value


def write_table(path, columns, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(columns)
        writer.writerows(map(cell, row) for row in rows)


def milestone_row(owner, milestone):
    target = "" if milestone.target == owner else f"{milestone.target}_"
    return milestone.level, f"{target}{milestone.multiplier}{'s' if milestone.speed else ''}"


def upgrade_row(upgrade):
    return upgrade.target, f"plus{upgrade.value}" if upgrade.free_levels else upgrade.value, upgrade.price


def villain_rows(kind, text_prefix, prices):
    return [(f"{kind}_{index}", f"{text_prefix}_{index}", index, price, f"{kind}_{index}") for index, price in prices]


def write_disasters(folder, economy):
    """Returns the names of the sprites used, as do write_villains and write_equivalents."""
    universe = economy.universe
    rows = [
        (coefficient, duration, cost, productivity, f"DN_{index}", f"disaster_{index}")
        for index, (cost, coefficient, duration, productivity) in enumerate(universe.disasters)
    ]
    columns = ["coefficient", "duration", "cost", "productivity", "name_localization_id", "sprite"]
    write_table(folder / "disasters/data.csv", columns, rows)
    for index, milestones in enumerate(economy.milestones):
        milestone_rows = [milestone_row(index, milestone) for milestone in milestones]
        write_table(folder / f"levels/{index}.csv", ["level", "multiplier"], milestone_rows)
    shared = [(level, reward) for level, rewards in universe.shared_milestones.items() for reward in rewards]
    write_table(folder / "levels/all.csv", ["level", "reward"], shared)
    return [row[-1] for row in rows]


def write_villains(folder, economy):
    regular = villain_rows("villain", "VN", enumerate(economy.villain_prices))
    brokers = villain_rows("broker", "V2N", enumerate(economy.broker_prices))
    shades = villain_rows("shade", "V3N", SHADE_PRICES.items())
    activate_all = ("shade_all", "V3N_ALL", 0, ACTIVATE_ALL_PRICE, "shade_all")
    dark = [(*row, "10p_cheaper") for row in shades] + [(*activate_all, "activate_all")]
    write_table(folder / "villains/regular.csv", VILLAIN_COLUMNS, regular)
    write_table(folder / "villains/discount.csv", VILLAIN_COLUMNS, brokers)
    write_table(folder / "villains/dark_energy.csv", [*VILLAIN_COLUMNS, "type"], dark)
    return [row[-1] for row in [*regular, *brokers, *shades, activate_all]]


def write_equivalents(folder, universe):
    rows = equivalents_of(universe.index)
    write_table(folder / "equivalents/data.csv", ["name", "mantissa", "exponent", "sprite"], rows)
    return [row.sprite for row in rows]


def write_universe(universe):
    economy = Economy(universe)
    folder = WORLDS_FOLDER / str(universe.index)
    sprites = f"worlds/{universe.index}"
    write_table(folder / "energy_upgrades.csv", UPGRADE_COLUMNS, map(upgrade_row, economy.energy_upgrades))
    write_table(folder / "dark_energy_upgrades.csv", UPGRADE_COLUMNS, map(upgrade_row, economy.dark_upgrades))
    asset = {
        "world_background_sprite": f"{sprites}/background",
        "world_preview_sprite": f"{sprites}/preview",
        "disaster_sprites": [f"{sprites}/{name}" for name in write_disasters(folder, economy)],
        "villain_sprites": [f"{sprites}/{name}" for name in write_villains(folder, economy)],
        "equivalent_sprites": [f"equivalents/{name}" for name in write_equivalents(folder, universe)],
    }
    (WORLDS_FOLDER / f"world_{universe.index}.json").write_text(json.dumps(asset, indent=4) + "\n", encoding="utf-8")


if __name__ == "__main__":
    for each in UNIVERSES:
        write_universe(each)
