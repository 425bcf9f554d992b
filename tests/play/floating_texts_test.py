"""The figures that rise over a card early in a round, audited as they rise."""

import unittest

from play.player import PlayTest
from play.runs import BATTLE, TIME_ATTACK, go, roster, run

STATS = ("hp", "maxhp", "atk", "def", "pow", "spd")


class FloatingTextsTest(PlayTest):
    def test_the_first_figures_of_a_round_stand_apart(self):
        save = run(TIME_ATTACK, N=BATTLE) | roster(3, **dict.fromkeys(STATS, 999) | {"atk": 1})
        for size in ("900x1400", "900x2000"):
            with self.subTest(size=size):
                player = self.player(save, size=size).enter()
                go(player, "N")
                player.tap("Sortie/Start")
                player.wait_until("Battle/Skills")
                player.tap("Skills/Attack", "Battler3", "Battle/Auto", wait=0)
                for _ in range(12):
                    player.wait(0.1)
                    player.audit("battle-rising")
                player.quit()


if __name__ == "__main__":
    unittest.main()
