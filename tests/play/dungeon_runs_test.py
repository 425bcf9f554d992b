"""Each kind of dungeon, played by tapping to its result, and restarted at the awkward moments."""

import unittest

from play.player import PlayTest
from play.runs import *

DISMISSALS = ("FloorInfo/Close", "Message", "Event/No", "Event/Close", "Recruits/Skip", "Notes/0",
               "Note/Close", "Offers/0/Action", "Close")


def way_to_the_boss(player):
    """The bearing of the first step of a shortest walk."""
    save = player.store()
    here = save["Dungeon_Position"]
    steps = {way: step for way, step in STEPS.items() if save["Dungeon_Type"] != RUSH or len(way) == 1}
    first_step, queue = {here: None}, [here]
    for cell in queue:
        if save[f"Dungeon_Map_{cell}"] == BOSS:
            return first_step[cell]
        for way, step in steps.items():
            if cell + step not in first_step and save[f"Dungeon_Map_{cell + step}"] != WALL:
                first_step[cell + step] = first_step[cell] or way
                queue.append(cell + step)
    raise AssertionError("no way leads to the boss")


def press_on(player, until):
    """Heads for each floor's boss, dealing with whatever is in the way."""
    for _ in range(600):
        screen = player.screen()
        if until(screen):
            return
        open_to_tap = [name for name in ("Sortie/Start", *DISMISSALS, "Rooms/Here", "Menu/GiveUp")
                       if any(w.get("tappable") for w in screen.all(name))]
        if not open_to_tap:
            player.wait(1)  # a summon is being revealed
        elif open_to_tap[0] == "Sortie/Start":
            do_battle(player)
        elif open_to_tap[0] in DISMISSALS:
            player.tap(open_to_tap[0])
        elif player.get("Dungeon_CanMoveFlag") == 0:
            go(player, "Here")
        else:
            go(player, way_to_the_boss(player))
    raise AssertionError(f"got nowhere:\n{player.screen()}")


def the_result(screen):
    return screen.all("Result")


def floor(number):
    return lambda screen: screen.all("Status") and f"{number}F" in screen.texts("Floor/Number")


def keep(player, monster_slot, kept_slot):
    player.tap(f"Inheritance/Monsters/Slot{monster_slot}", f"KeepSlots/List/Slot{kept_slot}",
               "KeepCheck/Yes", "Message")


class DungeonRunsTest(PlayTest):
    def assert_back_at_base(self, player, dia):
        player.wait_for_scene("Start")
        player.restart()
        self.assertEqual(player.enter().scene, "Start")
        self.assertEqual([player.get(key) for key in ("UserDia", "FirstDungeonFlag", "InheritanceFlag")],
                         [dia, 0, 0])

    def paid(self, player):
        player.wait(2.5)
        return int(player.text("Result/Dia/Score"))

    def test_normal_goes_down_until_the_player_gives_up_and_keeps_a_monster(self):
        player = self.player(run(NORMAL, here=BATTLE) | champions()).enter()
        press_on(player, floor(3))
        player.tap("FloorInfo/Close", "Menu/GiveUp", "GiveUpCheck/No")
        self.assertTrue(player.sees("Map"))
        give_up(player)
        dia = self.paid(player)
        self.assertEqual(player.text("Result/Title"), "GAME SET [ 3F ] まで到達した!!")
        self.assertEqual(player.get("Dungeon1_FloorHighScore"), 3)

        player.tap("Result/Inherit", "Inheritance/Back", "Result/Inherit")
        keep(player, 1, 0)
        self.assertFalse(player.sees("Inheritance/Back") or player.sees("Inheritance/Monsters"))
        player.tap("Inheritance/Leave")
        self.assert_back_at_base(player, dia)
        self.assertEqual([player.get("IM_ID"), player.get("IM_LEVEL")], [9, 100])

    def test_a_defeat_is_paid_once_however_often_the_game_is_restarted(self):
        save = run(NORMAL, floor=7, here=BATTLE) | weaklings(4) | {
            "BattleCount": 11, "FormulationCount": 1, "UserItem_4": 1, "UserItem_9": 1,
            "IM_CanCountUnlock": 1, "IM_Unlock": 1}
        player = self.player(save).enter()
        go(player, "Here")
        player.tap("Sortie/Start")
        self.assertFalse(fight(player))

        for allowance in (2, 1, 0):
            player.restart()
            player.enter()
            self.assertEqual([player.get("UserDia"), player.get("Dungeon1_HighScore")], [176, 1760])
            self.assertEqual(player.text("Allowance"), f"継承可能モンスター : {allowance} 体")
            self.assertFalse(player.sees("GiveUp") or player.sees("Inheritance/Back"))
            if allowance:
                keep(player, allowance, allowance - 1)
        self.assertEqual(player.screen().tappable(), ["Dungeon/Inheritance/Leave"])
        player.tap("Leave")
        self.assert_back_at_base(player, 176)

    def test_a_restart_in_battle_brings_back_the_same_enemies(self):
        player = self.player(run(NORMAL, floor=9, E=BATTLE) | roster(5) | {"SortieMonster_1": NONE}).enter()
        go(player, "E")
        player.tap("Monsters/Slot4", "Sortie/Start")
        trio = [player.get(f"EM_{key}_{slot}") for key in ("id", "level") for slot in range(3)]
        player.restart()
        player.enter()
        self.assertTrue(player.sees("Battle"), "the battle goes on, with the party that began it")
        self.assertEqual([player.get(f"EM_{key}_{slot}") for key in ("id", "level") for slot in range(3)], trio)
        self.assertEqual([player.get("SortieMonster_1"), player.get("Dungeon_Stamina")], [4, 9])

    def test_survival_buries_the_fallen_and_ends_below_three(self):
        save = run(SURVIVAL, floor=9, here=BATTLE, E=BATTLE) | weaklings(5) | monster(2, 0, 100_000, hp=900_000)
        player = self.player(save | {"UM_hp_0": 0, "UM_hp_1": 0}).enter()
        go(player, "Here")
        self.assertEqual([player.get(f"SortieMonster_{place}") for place in range(3)], [NONE, NONE, 0])

        player = self.player(save | {"UM_Count": 4, "UM_hp_0": 0, "Dungeon_CanMoveFlag": 0,
                                     "UM_spd_2": 1, "UM_maxhp_2": 900_000, "UM_atk_2": 9000,
                                     "UM_def_2": 9000, "UM_pow_2": 9000}).enter()
        press_on(player, the_result)
        dia = self.paid(player)
        self.assertIn("モンスターが2体以下になってしまった!!", player.text("Result/Title"))
        self.assertEqual(player.text("Result/Kind/Score"), "× 3")
        player.tap("Result/Inherit", "Inheritance/Leave")
        self.assert_back_at_base(player, dia)

    def test_a_time_attack_carries_its_clock_through_battles_to_the_goal(self):
        player = self.player(run(TIME_ATTACK, here=BATTLE) | champions() | {"time": 100.5}).enter()
        player.wait(20)
        press_on(player, floor(2))
        self.assertGreater(float(player.text("Timer/Seconds")), 120.5)
        press_on(player, the_result)
        dia = self.paid(player)
        self.assertEqual(player.text("Result/Title"), "GAME CLEAR!!")
        self.assertEqual(player.text("Result/Time/Score"), f"{player.get('TimeHighScore'):.2f}")
        self.assertEqual(player.get("TimeHighScore"), player.get("time"))

        player.restart()
        self.assertEqual([player.enter().scene, player.get("UserDia")], ["Start", dia])

    def test_rush_takes_all_eighteen_battles_and_leaves_nothing(self):
        player = self.player(run(RUSH, here=BATTLE) | champions())
        corridor = {cell: BATTLE for cell in (*range(9, 15), *range(25, 31), *range(41, 46))}
        corridor |= {22: REST, 33: REST, 46: BOSS}
        player.set({f"Dungeon_Map_{cell}": corridor.get(cell, WALL) for cell in range(64)})
        player.set({"Dungeon_Position": 9, "Dungeon_Stamina": 20, "Dungeon_MAXStamina": 20})
        player.restart()
        player.enter()
        press_on(player, lambda _: player.get("BattleCount") == 5)
        self.assertEqual([player.can_tap("Rooms/E"), player.can_tap("Rooms/SE")], [True, False])
        press_on(player, the_result)

        self.assertEqual(self.paid(player), 28)
        self.assertEqual(player.text("Result/Battles/Count"), "18")
        self.assertFalse(player.sees("Inherit"))
        self.assertLess(player.get("RUSH_TimeHighScore"), 1e9)
        player.tap("Result/Leave")
        self.assert_back_at_base(player, 28)

    def test_a_lost_rush_is_never_resumed(self):
        player = self.player(run(RUSH, here=BATTLE) | weaklings()).enter()
        press_on(player, the_result)
        player.restart()
        self.assertEqual([player.enter().scene, player.get("UserDia")], ["Start", 11])

    def test_extra_passes_its_temple_floor(self):
        player = self.player(run(EXTRA, floor=4, here=BOSS) | champions()).enter()
        press_on(player, floor(5))
        player.tap("FloorInfo/Close", "Rooms/Here")
        self.assertTrue(player.sees("Temple"))
        press_on(player, floor(6))
        player.tap("FloorInfo/Close")
        give_up(player)
        dia = self.paid(player)
        self.assertEqual(player.get("Dungeon5_FloorHighScore"), 6)
        player.tap("Result/Inherit")
        keep(player, 0, 0)
        player.tap("Inheritance/Leave")
        self.assert_back_at_base(player, dia)

    def test_monkeys_find_no_dead_end(self):
        rooms = dict(NW=EVENT, N=CHEST, NE=TEMPLE, W=FUSION, E=ALCHEMY, SW=SUMMON, S=BATTLE, SE=LIBRARY)
        for kind in (NORMAL, SURVIVAL, TIME_ATTACK, RUSH, EXTRA):
            with self.subTest(kind=kind):
                save = run(kind, floor=30, **rooms) | roster(14, 600, hp=4000) | {"UserDia": 5000}
                player = self.player(save, seed=kind).enter()
                for _ in range(3):
                    player.monkey(150)
                    player.restart()
                    player.enter()


if __name__ == "__main__":
    unittest.main()
