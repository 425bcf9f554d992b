"""Takes the README's pictures, with the play tests' saves and taps: screenshots.py FOLDER"""

import subprocess
import sys
from pathlib import Path

from play.arena import CONTENDER, log_in, publish
from play.player import Player
from play.runs import (BATTLE, BOSS, CHEST, FUSION, LIBRARY, REST, SUMMON, WALL, go, monster,
                       run)
from server.fixtures import Service

SIZE = "450x800"
SETTLED = {**CONTENDER, "FirstAwakeFlag": 1, "UserDia": 12_400,
           **{f"Unlock_Operator_{who}": 1 for who in range(6)}}


def expedition(**rooms):
    """Seven floors down, with a party worth looking at."""
    save = run(floor=7, **rooms) | SETTLED | {"UM_Count": 4, "BattleSpeed": 1.0, "UserItem_3": 1}
    for slot, kind in enumerate((235, 28, 22, 227)):
        save |= monster(slot, kind, 60, hp=460)
    return save


def base():
    with Player(SETTLED, size=SIZE) as player:
        player.enter().wait(1)
        yield "base", player
        player.tap("Home/Dungeon", "Dungeons/Normal", "Set", "Operator3")
        yield "operators", player


def dungeon():
    save = expedition(NW=BATTLE, N=BOSS, NE=WALL, W=REST, E=FUSION, SW=LIBRARY, S=CHEST, SE=SUMMON)
    with Player(save, size=SIZE) as player:
        yield "map", player.enter()
        go(player, "N")
        player.tap("Sortie/Start")
        player.wait_until("Battle/Skills")
        player.tap("Battle/Auto", wait=0.3)
        yield "battle", player
    with Player(save, size=SIZE) as player:
        go(player.enter(), "E")
        player.tap("Rooms/Here", "Parent0/Add", "Slot0", "Parent1/Add", "Slot1")
        yield "fusion", player


def arena():
    with Service() as service, Player(SETTLED, size=SIZE, arena=service.url) as player:
        service.run("seed", 40)
        account = service.new_player("Taro")
        publish(service, account, 1900, Icon=11)
        player.enter().tap("Home/Arena", "Entrance/LogIn")
        log_in(player, account.mail)
        player.tap("ArenaMenu/Ranking")
        yield "arena", player


if __name__ == "__main__":
    for tour in (base, dungeon, arena):
        for name, player in tour():
            file = Path(sys.argv[1]) / f"{name}.png"
            player.shot(file)
            subprocess.run(["pngquant", "--force", "--strip", "--output", file, file], check=True)
