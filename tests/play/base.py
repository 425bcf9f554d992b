"""Saves and ways through the base that several play tests share."""

GRADUATE = {"TutorialStep": 13, "Tutorial_2Step": 17}

# Far into the game, with the longest numbers and something left to buy on every page.
VETERAN = {
    **GRADUATE,
    "FirstAwakeFlag": 1,  # a first start would lock the goddess again
    "UserDia": 999_000_000,
    "UnlockTacticsFlag": 3,
    "IM_Unlock": 14,
    "IM_ID": 1050, "IM_LEVEL": 100, "IM_SkillCount": 1, "IM_SKILL_0": 1050,
    **{f"IM_{key}_{slot}": value for slot in range(1, 15) for key, value in
       {"id": slot * 19, "level": 20, "SkillCount": 1, "skill_0": slot * 19}.items()},
    **{f"Unlock_Monster_{kind}": 1 for kind in range(3, 281) if kind % 7},
    **{f"Unlock_Operator_{who}": 1 for who in (2, 6)},
    **{f"Dungeon{kind}_HighScore": 999_999_999 for kind in (1, 2, 3, 5)},
    **{f"Dungeon{kind}_FloorHighScore": 1234 for kind in (1, 2, 5)},
    "TimeHighScore": 69.12345, "TimeHighScore_10F": 1234.567, "RUSH_TimeHighScore": 499.5,
    **{f"UserMission_{mission}": 2 for mission in (0, *range(7, 20), *range(30, 36))},
}

STARTERS = ("Catalogue/Monster0", "Catalogue/Monster1", "Catalogue/Monster2")


def go_to_party_choice(player, dungeon="Normal"):
    """From home, with the operator and the item that are offered first."""
    player.tap("Home/Dungeon", f"Dungeons/{dungeon}", "Set", "Set", "Set")


def set_out(player, monsters=STARTERS):
    """From the party choice into the dungeon."""
    player.tap(*monsters, "Monsters/Start")
    player.wait_for_scene("Dungeon")
