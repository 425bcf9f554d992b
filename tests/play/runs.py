"""Saves in the middle of a dungeon run, and the taps that get about in one."""

from play.base import GRADUATE
from play.battles import fight

NORMAL, SURVIVAL, TIME_ATTACK, RUSH, EXTRA = range(1, 6)
BATTLE, REST, CHEST, SUMMON, FUSION, BOSS, WALL, EMPTY, EVENT, TEMPLE, LIBRARY, ALCHEMY = range(12)
NONE = 999
START = 27
STEPS = {"NW": -9, "N": -8, "NE": -7, "W": -1, "E": 1, "SW": 7, "S": 8, "SE": 9}


def monster(slot, kind, level=30, family="UM", **keys):
    """The keys of one monster. Its stats are computed on loading, unless all five are given."""
    values = {"id": kind, "level": level, "hp": 50, "SkillCount": 1, "skill_0": kind,
              **{f"skill_{place}": NONE for place in range(1, 5)},
              **{f"dna_{place}": NONE for place in range(17)}, **keys}
    return {f"{family}_{name}_{slot}": value for name, value in values.items()}


def roster(count, level=30, **keys):
    """`count` monsters, of which the first three are the party."""
    save = {"UM_Count": count, **{f"SortieMonster_{place}": place for place in range(3)}}
    for slot in range(count):
        save |= monster(slot, slot * 9 % 281, level, **keys)
    return save


def champions(count=3):
    """Monsters that win any battle of the first floors in a round or two."""
    return roster(count, 100_000, hp=900_000)


def weaklings(count=3):
    """Monsters that fall at the first blow."""
    return roster(count, 1, hp=1)


def run(kind=NORMAL, *, floor=1, here=EMPTY, **rooms):
    """A party of three on an empty floor, with `rooms` around it by bearing and a boss far off."""
    cells = {cell: WALL if cell // 8 in (0, 7) or cell % 8 in (0, 7) else EMPTY for cell in range(64)}
    cells |= {54: BOSS, START: here, **{START + STEPS[way]: room for way, room in rooms.items()}}
    return {
        **GRADUATE, **roster(3), "BattleSpeed": 0.25, "FirstSettingFlag": 1, "LOGEffectFlag": 1,
        "FirstDungeonFlag": 1, "Dungeon_Type": kind, "UseOperatorNumber": 3, "SortieUAM": NONE,
        "Dungeon_Floor": floor, "Dungeon_Position": START, "FloorElement": 1,
        "Dungeon_CanMoveFlag": int(here not in (BATTLE, BOSS, CHEST, TEMPLE, LIBRARY)),
        "Dungeon_Stamina": 10, "Dungeon_MAXStamina": 14,
        "UserItem_0": 3, "UserItem_1": 1, "UserItem_2": 1,
        **{f"Dungeon_Map_{cell}": room for cell, room in cells.items()},
    }


def recruits(*kinds):
    """A won battle's offer, still open."""
    save = {"Dungeon_ResultFlag": 1}
    for slot, kind in enumerate(kinds):
        save |= monster(slot, kind, 26, "EM")
    return save


def go(player, bearing):
    player.tap(f"Rooms/{bearing}")


def do_battle(player):
    """From the party screen to whatever follows the battle. Fills the party's empty places."""
    for name in player.screen().tappable():
        if "/Sortie/Monsters/Slot" in name and not name.endswith("Info"):
            if player.reads("3体タップ"):
                player.tap(name)
    player.tap("Sortie/Start")
    won = fight(player)
    player.wait(0.5)
    return won


def give_up(player):
    player.tap("Menu/GiveUp", "GiveUpCheck/Yes")
