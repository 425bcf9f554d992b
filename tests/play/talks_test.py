"""What is said after the tutorial: the guide to the dungeon screen, and the talks on tactics."""

import unittest

from play.base import GRADUATE, go_to_party_choice, set_out
from play.player import SIZES, PlayTest
from play.runs import run


class TalksTest(PlayTest):
    def test_the_guide_never_covers_what_it_points_at_and_is_given_once(self):
        for size in SIZES:
            player = self.player({"TutorialStep": 13}, size=size).enter()
            go_to_party_choice(player)
            set_out(player)
            pointing = []
            for line in range(17):
                pointing += [line] if player.sees("Highlight") else []
                player.audit(f"guide-{line}")
                player.tap("Guide")
            self.assertEqual(pointing, list(range(4, 14)))
            self.assertFalse(player.sees("Guide"))
            self.assertEqual(player.get("Tutorial_2Step"), 17)

    def test_a_first_talk_that_was_cut_short_is_given_at_the_base_and_the_second_follows(self):
        player = self.player({**GRADUATE, "UnlockTacticsFlag": 1}, size=SIZES[0])
        for lines, stage in ((23, 2), (14, 3)):
            player.enter()
            self.assertFalse(player.sees("Skip"))
            for _ in range(1 + lines):  # the first line is heard twice
                player.audit("tactics-talk")
                player.tap("Tutorial")
            self.assertFalse(player.sees("Tutorial"))
            self.assertEqual(player.get("UnlockTacticsFlag"), stage)
            player.set({"UnlockTacticsFlag": stage})
            player.restart()

    def test_skipping_a_resumed_tutorial_leaves_no_ending_due_and_loses_nothing(self):
        player = self.player({**run(), "TutorialStep": 11, "LoseFlag": 1, "InheritanceFlag": 1,
                              "UseOperatorNumber": 0, "Unlock_Monster_3": 1})
        player.enter().tap("Tutorial/Skip")
        saved = {"TutorialStep": 13, "UserMission_0": 1,
                 "FirstDungeonFlag": 0, "LoseFlag": 0, "InheritanceFlag": 0}
        self.assertEqual({key: player.get(key) for key in saved}, saved)
        go_to_party_choice(player)
        set_out(player, [f"Catalogue/Monster{kind}" for kind in (1, 2, 3)])
        self.assertEqual(player.get("UM_id_2"), 3)


if __name__ == "__main__":
    unittest.main()
