"""A kill right after each kind of action, and in the middle of each sequence, undoes nothing the player
finished and doubles nothing: the game comes back as after the last thing done, or just before it."""

import unittest

from play.base import GRADUATE, STARTERS, go_to_party_choice
from play.player import SETTLE_SECONDS, PlayTest
from play.runs import *

SWORD, AXE, FIRE_BEAST = 0, 1, 75
HP_TRADE_OFF = 25


def kinds(player):
    return [player.get(f"UM_id_{slot}") for slot in range(player.get("UM_Count"))]


class KillsTest(PlayTest):
    def killed(self, player):
        """Kills the game at once, and checks that it had committed all it meant to keep."""
        meant = player.store()
        player.restart()
        self.assertEqual(player.store(), meant, "a kill lost what the game held")
        return player.enter()

    def test_a_kill_after_a_room_or_a_monster_screen_undoes_and_doubles_nothing(self):
        # Each case: the save, the taps of the action (the last is killed at once), and what shows it done.
        cases = {
            "event": (run(E=EVENT), ["Rooms/E", "Event/Yes"],
                      lambda player: player.get(f"Dungeon_RoomStatus_{START + 1}") == 1),
            "fusion, in its reveal": (
                run(here=FUSION) | roster(5),
                ["Rooms/Here", "Parent0/Add", "Slot3", "Parent1/Add", "Slot4", "Fusion/Start"],
                lambda player: player.get("FormulationCount") == 1 and player.get("UM_Count") == 4),
            "alchemy, in its reveal": (
                run(floor=30, here=ALCHEMY) | roster(5) | monster(4, FIRE_BEAST),
                ["Rooms/Here", "Parent0/Add", "Slot4", "Parent1/Add", "Slot1", "Fusion/Start"],
                lambda player: [player.get(key) for key in ("UAM_Count", "UM_Count", f"Dungeon_RoomStatus_{START}")]
                == [1, 3, 1]),
            "discard": (run() | roster(4), ["Menu/Monsters", "Slot1", "Discard", "DiscardCheck/Yes"],
                        lambda player: kinds(player) == [0, 18, 27]),
            "DNA deletion": (run() | monster(0, SWORD, dna_2=HP_TRADE_OFF),
                             ["Menu/Monsters", "Slot0", "Detail/Page", "DNA/Place2", "DNACheck/Yes"],
                             lambda player: player.get("UM_dna_2_0") == NONE),
            "summon, in its reveal": (run(N=SUMMON), ["Rooms/N"],
                                      lambda player: player.get("UM_Count") == 4),
            "a party change at the sortie": (
                run(here=BATTLE) | roster(5), ["Rooms/Here", "Party/0/Monster", "Monsters/Slot4"],
                lambda player: [player.get(f"SortieMonster_{place}") for place in range(3)] == [4, 1, 2]),
        }
        for name, (save, taps, done) in cases.items():
            with self.subTest(name):
                player = self.player(save).enter()
                player.tap(*taps[:-1])
                player.tap(taps[-1], wait=0.1)
                self.assertTrue(done(player), "the action did not happen")
                self.killed(player)
                player.wait(3)  # a reveal that was cut short is not shown again
                self.assertTrue(done(player), "the action was undone or done twice")

    def test_a_monster_is_kept_once_whatever_the_kills(self):
        save = run() | roster(4) | {"InheritanceFlag": 1, "IM_CanCountUnlock": 1, "IM_Unlock": 5}
        player = self.player(save).enter()
        kind = player.get("UM_id_2")
        player.tap("Inheritance/Monsters/Slot2", "KeepSlots/List/Slot3")
        player.tap("KeepCheck/Yes", wait=0)
        self.killed(player)
        self.assertEqual([player.get("IM_id_3"), player.get("IM_Count")], [kind, 1])
        self.assertEqual(player.text("Allowance"), "継承可能モンスター : 1 体")
        self.assertFalse(player.sees("Inheritance/Monsters/Slot2"), "a kept monster is offered again")
        player.tap("Inheritance/Monsters/Slot1", "KeepSlots/List/Slot4", "KeepCheck/Yes", "Message")
        self.killed(player)
        self.assertEqual(player.text("Allowance"), "継承可能モンスター : 0 体")
        self.assertEqual([player.get("IM_id_4"), player.get("IM_id_3")], [player.get("UM_id_1"), kind])

    def test_an_event_left_unanswered_asks_the_same_again_and_gives_once(self):
        player = self.player(run(E=EVENT)).enter()
        player.tap("Rooms/E")
        asked = player.sprite("Event/Picture"), player.text("Event/Narration")
        self.killed(player)
        self.assertTrue(player.can_tap("Event/Yes"), "the question was lost")
        self.assertEqual((player.sprite("Event/Picture"), player.text("Event/Narration")), asked)
        player.tap("Event/Yes", wait=0.1)
        answered = player.store()
        self.killed(player)
        self.assertFalse(player.sees("Event/Yes"), "an answered event asks again")
        self.assertEqual(player.store(), answered)

    def test_the_next_floor_is_drawn_once(self):
        # Straight after the boss, or after the recruits that it left on offer.
        for save, taps in ((run(here=BOSS) | {"Dungeon_CanMoveFlag": 99}, []),
                           (run(here=BOSS) | recruits(5, 6, 7), ["Recruits/Skip"])):
            player = self.player(save).enter()
            player.tap(*taps)
            self.assertIn("2F", player.text("Floor/Number"))
            floor = {key: value for key, value in player.store().items() if key.startswith("Dungeon_")}
            self.killed(player)
            self.assertEqual({key: player.get(key) for key in floor}, floor, "the map was drawn again")
            self.assertIn("2F", player.text("Floor/Number"))

    def test_a_timed_runs_clock_loses_at_most_a_second(self):
        # On the map, and in a battle that waits for the player's commands.
        for clock, taps in (("Timer/Seconds", []), ("Battle/Timer", ["Rooms/Here", "Sortie/Start"])):
            player = self.player(run(TIME_ATTACK, here=BATTLE) | {"time": 100.0}).enter()
            player.tap(*taps)
            for wait in (3.3, 0.7, 1.9):  # a battle cut short goes on where it was
                player.wait(wait)
                shown = float(player.text(clock))
                self.killed(player)
                self.assertGreaterEqual(player.get("time"), shown - 1)
                self.assertLessEqual(player.get("time"), shown)

    def test_a_finished_lesson_or_talk_is_not_given_again(self):
        player = self.player().enter()
        first = player.hear_out()
        step = player.get("TutorialStep")
        self.killed(player)
        self.assertNotEqual(player.hear_out(), first, "the first lesson came back")
        self.assertGreaterEqual(player.get("TutorialStep"), step)

        player = self.player({**GRADUATE, "UnlockTacticsFlag": 1}).enter()
        first = player.hear_out()
        self.killed(player)
        self.assertNotEqual(player.hear_out(), first, "the first tactics talk came back")
        self.killed(player)
        self.assertEqual([player.hear_out(), player.get("UnlockTacticsFlag")], [[], 3])

    def test_a_guide_cut_off_by_a_kill_goes_on_from_its_line_pointing_where_it_did(self):
        guide = run() | {"Tutorial_2Step": 0}
        whole = self.player(guide).enter().hear_out("Guide")
        player = self.player(guide).enter()
        heard = []
        for _ in range(6):  # past the first line that points at something
            heard.append(player.text("Guide/Text"))
            player.tap("Guide")
        lit = [ring["path"] for ring in player.screen().all("Highlight")]
        self.killed(player)
        player.wait(SETTLE_SECONDS)
        self.assertEqual([ring["path"] for ring in player.screen().all("Highlight")], lit)
        self.assertEqual(heard + player.hear_out("Guide"), whole)

    def test_a_kill_in_the_departure_wait_leaves_the_run_begun_once(self):
        player = self.player({**GRADUATE, "UserDia": 1000}).enter()
        go_to_party_choice(player)
        player.tap(*STARTERS)
        player.tap("Monsters/Start", wait=1)
        self.assertEqual(player.scene, "Start")
        run_begun = {key: value for key, value in player.store().items() if key.startswith(("Dungeon_", "UM_"))}
        self.killed(player)
        self.assertEqual(player.scene, "Dungeon")
        self.assertEqual({key: player.get(key) for key in run_begun}, run_begun)
        self.assertEqual(player.get("UserDia"), 1000)

    def test_a_kill_on_the_result_screen_pays_once(self):
        player = self.player(run(floor=4) | {"BattleCount": 3}).enter()
        give_up(player)
        player.wait(0.3)  # the result is being counted up
        self.assertTrue(player.sees("Result"))
        dia = player.get("UserDia")
        self.assertGreater(dia, 0)
        for _ in range(2):
            self.killed(player)
            self.assertEqual([player.get("UserDia"), player.get("InheritanceFlag")], [dia, 1])
            self.assertTrue(player.sees("Inheritance"))


if __name__ == "__main__":
    unittest.main()
