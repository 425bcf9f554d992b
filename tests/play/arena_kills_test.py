"""A kill in the middle of a rate run's battles fights the same battle again, and books it once."""

import shutil
import sqlite3
import unittest

from play.arena import ArenaTest, publish, start_run
from play.arena_run_test import every_monster
from play.battles import banner, in_battle, round_number

# The player's own deck: the dice decide each battle.
MATCH = every_monster()
LEDGER = ["ArenaBattleStep", "ArenaBattleResult_savedata", "ArenaRateChangeAmount", "UserDia"]


def back_at_the_menu(player):
    player.wait_until(lambda: player.sees("Run/Step") and not in_battle(player), seconds=600, step=2)


def fight(player):
    """Fights the next battle of the run, and returns to its menu."""
    player.tap("Run/Fight", wait=0.1)
    back_at_the_menu(player)


def copy(save, to):
    """What a game that has ended left, its log-in too, as another game would find it."""
    source, target = sqlite3.connect(save), sqlite3.connect(to)
    source.backup(target)
    source.close()
    target.close()
    shutil.copy(f"{save}.login", f"{to}.login")


class ArenaKillTest(ArenaTest):
    def test_a_kill_at_any_moment_of_the_five_battles_changes_no_outcome(self):
        publish(self.service, self.service.new_player("Rival"), **MATCH)
        folder = self.folder()
        player = self.member(save=folder / "killed")
        publish(self.service, player.account)
        start_run(player)
        player.quit()
        copy(folder / "killed", folder / "unbroken")
        player, twin = (self.player(save=folder / name, arena=self.service.url).enter()
                        for name in ("killed", "unbroken"))
        self.assertTrue(twin.sees("Run/Fight"))

        kills = {
            "in the opening": lambda: not in_battle(player),
            "in the fifth round": lambda: round_number(player) >= 5,
            "under the outcome's banner": lambda: banner(player) in ("VICTORY", "DEFEAT", "DRAW"),
            "not at all": None,
            "in the tenth round": lambda: round_number(player) >= 10,
        }
        for number, (moment, kill) in enumerate(kills.items()):
            with self.subTest(battle=number + 1, killed=moment):
                fight(twin)
                expected = {key: twin.get(key) for key in LEDGER}
                self.assertEqual(expected["ArenaBattleStep"], number + 1)
                if kill:
                    player.tap("Run/Fight", wait=0.1)
                    player.wait_until(kill, seconds=600, step=0.25)
                    player.restart()
                    player.enter()
                    if player.get("ArenaBattleStep") == number:
                        # Straight back into the battle, which cannot be given up half fought.
                        self.assertFalse(player.can_tap("Run/GiveUp"))
                        back_at_the_menu(player)
                else:
                    fight(player)
                self.assertEqual({key: player.get(key) for key in LEDGER}, expected)
        # The service deals the dice, which no test chooses: five battles, five seeds.
        seeds = {twin.get(f"ArenaBattleSeed_{number}") for number in range(5)}
        self.assertEqual(len(seeds), 5)


if __name__ == "__main__":
    unittest.main()
