"""A kill at any moment of a battle neither undoes nor doubles it, and the battle fought again is the same."""

import unittest

from play.battles import banner, in_battle, round_number
from play.player import PlayTest
from play.runs import BATTLE, RUSH, go, roster, run, weaklings

# A battle of three rounds, won, with a recruit on offer: the dice of this seed bring all three.
CLOSE_FIGHT = run(N=BATTLE) | roster(3, level=3) | {"NormalBattleAutoFlag": 1}
SEED = 5

# What a battle leaves in the save.
LEDGER = ["BattleCount", "LoseFlag", "Dungeon_BattleFlag", "Dungeon_ResultFlag", "Dungeon_CanMoveFlag",
          "UM_Count", *(f"{key}_{slot}" for key in ("UM_level", "UM_hp", "EM_id", "EM_level")
                         for slot in range(3))]


def command(player, number):
    """Gives the round's commands by hand, once it is open."""
    player.wait_until(lambda: round_number(player) == number and player.sees("Battle/Skills"), step=0.1)
    foe = next(f"Battler{n}" for n in range(3, 6) if not player.sees(f"Battler{n}/Down"))
    for _ in range(3):
        player.tap("Skills/Attack", foe, wait=0.1)
    player.tap("Battle/Start", wait=0.1)


def finish(player):
    """Lets the battle under way run to its end, and closes its result."""
    player.wait_until(lambda: player.sees("ClearPanel") or not in_battle(player), seconds=400, step=0.5)
    if player.sees("ClearPanel"):
        player.wait(0.5)
        player.tap("ClearPanel/Close")


class BattleKillTest(PlayTest):
    def start(self, save, **options):
        player = self.player(save, seed=SEED, **options).enter()
        go(player, "N")
        player.tap("Sortie/Start", wait=0.1)
        return player

    def ledger(self, player):
        return {key: player.get(key) for key in LEDGER}

    def test_an_automatic_battle_killed_at_any_step_ends_as_it_would_have(self):
        player = self.start(CLOSE_FIGHT)
        finish(player)
        self.assertTrue(player.sees("Recruits"), "the seed no longer brings a recruit")
        unbroken = self.ledger(player)
        self.assertEqual((unbroken["BattleCount"], unbroken["Dungeon_BattleFlag"]), (1, 0))

        steps = {
            "under the start banner": lambda: banner(player) != "",
            "in the second round": lambda: round_number(player) == 2,
            "under the win banner": lambda: banner(player) == "VICTORY",
            "on the clear panel": lambda: player.sees("ClearPanel"),
        }
        for step, moment in steps.items():
            with self.subTest(step):
                player = self.start(CLOSE_FIGHT)
                player.wait_until(moment, seconds=400, step=0.1)
                was = max(round_number(player), 1)
                player.restart()
                player.enter()
                if in_battle(player):
                    self.assertEqual(round_number(player), was, "a battle goes on where it was")
                    finish(player)
                self.assertTrue(player.sees("Recruits"))
                self.assertEqual(self.ledger(player), unbroken)

                # Nor does a kill on the recruits' screen change them.
                player.restart()
                player.enter()
                self.assertTrue(player.sees("Recruits"))
                self.assertEqual(self.ledger(player), unbroken)

    def test_a_battle_by_hand_goes_on_after_a_kill_where_it_was(self):
        by_hand = CLOSE_FIGHT | {"NormalBattleAutoFlag": 0}

        def standing():
            """The third round's HPs as its commands are asked for, and the commands fought before it."""
            player.wait_until(lambda: round_number(player) == 3 and player.sees("Battle/Skills"), step=0.1)
            return ([player.text(f"Battler{n}/Status/HP") for n in range(3)], player.get("Dungeon_BattleCommands"))

        player = self.start(by_hand)
        command(player, 1)
        command(player, 2)
        unbroken = standing()
        self.assertEqual(unbroken[1].count(";"), 2, "two rounds fought to their end")

        for moment in ("as the third round is asked for", "as the second round is fought"):
            with self.subTest(moment):
                player = self.start(by_hand)
                command(player, 1)
                command(player, 2)
                if moment == "as the third round is asked for":
                    standing()
                player.restart()
                player.enter()
                self.assertTrue(in_battle(player))
                self.assertEqual(standing(), unbroken)

    def test_a_timed_battle_by_hand_and_its_clock_go_on_together_after_a_kill(self):
        player = self.start(CLOSE_FIGHT | {"NormalBattleAutoFlag": 0, "Dungeon_Type": RUSH, "time": 100.0})
        command(player, 1)
        player.wait_until(lambda: round_number(player) == 2 and player.sees("Battle/Skills"), step=0.1)
        player.wait(2.5)  # in the commands of the second round
        shown = float(player.text("Battle/Timer"))
        player.restart()
        player.enter()
        self.assertEqual(round_number(player), 2, "the battle began again")
        self.assertGreaterEqual(player.get("time"), shown - 1)
        self.assertLessEqual(player.get("time"), shown)
        player.wait_until(lambda: player.sees("Battle/Skills"), step=0.1)
        self.assertLessEqual(float(player.text("Battle/Timer")), shown + 0.5, "the clock ran as the battle came back")

    def test_a_kill_under_the_defeat_banner_does_not_escape_the_loss(self):
        for step in ("the banner", "the defeat panel"):
            with self.subTest(step):
                player = self.start(run(floor=20, N=BATTLE) | weaklings() | {"NormalBattleAutoFlag": 1})
                if step == "the banner":
                    player.wait_until(lambda: banner(player) == "DEFEAT", seconds=400, step=0.1)
                else:
                    player.wait_until("LosePanel", seconds=400, step=0.1)
                player.restart()
                player.enter()
                self.assertFalse(in_battle(player))
                player.wait_until("Result/Inherit")
                self.assertEqual((player.get("InheritanceFlag"), player.get("BattleCount")), (1, 1))


if __name__ == "__main__":
    unittest.main()
