"""The saves that the soak sets out from."""

import os
import random
import tempfile
from contextlib import ExitStack, contextmanager
from pathlib import Path

from play import arena, runs
from play.base import GRADUATE, VETERAN
from play.player import SIZES, Player
from server.fixtures import Service
from soak.witness import write_save

IN_MEMORY = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None  # where a commit waits for no disk

ROOMS = {"N": runs.FUSION, "E": runs.ALCHEMY, "S": runs.BATTLE, "W": runs.CHEST,
         "NE": runs.EVENT, "SE": runs.LIBRARY, "SW": runs.TEMPLE, "NW": runs.SUMMON}


def mid_run(dice):
    kind = dice.choice([runs.NORMAL, runs.SURVIVAL, runs.TIME_ATTACK, runs.EXTRA])
    floor = dice.randint(1, 3 if kind == runs.TIME_ATTACK else 12)
    return runs.run(kind, floor=floor, **ROOMS) | runs.roster(dice.randint(3, 15), 40 * floor, hp=900)


def rich(dice):
    """Either so strong that runs go deep, or with Dia that run out."""
    if dice.random() < 0.5:
        return VETERAN | {key: 20_000 for key in VETERAN if key.lower().startswith("im_level")}
    return GRADUATE | {"UserDia": dice.randrange(200_000), "UnlockTacticsFlag": 3}


def floor_30(dice):
    kind = dice.choice([runs.NORMAL, runs.SURVIVAL, runs.EXTRA])
    return runs.run(kind, floor=30, **ROOMS) | runs.champions(dice.randint(6, 15)) | {"UserDia": 20_000}


def contender(dice):
    return arena.CONTENDER | arena.kept(*dice.sample(range(281), 6)) | {"UserDia": 30_000}


STARTS = {"empty": lambda dice: {}, "mid-run": mid_run, "rich": rich, "floor-30": floor_30, "arena": contender}


@contextmanager
def start(seed, on_disk=False):
    """Gives dice, a save file, and the options of a game on it. The seeds take the starts in turn."""
    dice, name = random.Random(seed), list(STARTS)[seed % len(STARTS)]
    with ExitStack() as stack:
        folder = tempfile.TemporaryDirectory(prefix="happo-soak-", dir=None if on_disk else IN_MEMORY)
        save = Path(stack.enter_context(folder)) / "save.db"
        options = {"size": dice.choice(SIZES)}
        if keys := STARTS[name](dice):
            write_save(save, keys)
        if name == "arena":
            service = stack.enter_context(Service())
            service.run("seed", 40)
            options["arena"] = service.url
            with Player(save=save, **options) as player:
                player.enter().tap("Home/Arena", "Entrance/LogIn")
                arena.log_in(player, service.new_player().mail)
                arena.start_run(player)
        yield dice, save, options
