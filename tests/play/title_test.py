"""The title: the terms, and where play resumes."""

import unittest

from play.player import SIZES, PlayTest
from play.runs import run


class TitleTest(PlayTest):
    def interrupted_run(self, keys, **options):
        """At the title, with a run in progress. `keys` are stored over it."""
        player = self.player({**run(), "Agreement": 1, **keys}, **options)
        player.wait_for_scene("Awake")
        return player

    def test_a_first_start_waits_for_the_agreement_and_remembers_it(self):
        for size in SIZES:
            player = self.player(size=size)
            player.audit("loading")
            player.wait_for_scene("Awake")
            self.assertEqual(player.text("Name"), "八方迷宮")
            self.assertRegex(player.text("Version"), r"^Ver  \d")
            player.tap("GameStart")
            self.assertTrue(player.sees("Agreement/Notice"))
            player.audit("title")

            player.tap("Agree")
            player.restart()
            player.wait_for_scene("Awake")
            player.tap("GameStart")
            self.assertEqual(player.scene, "Start")

    def test_an_interrupted_run_goes_on_after_second_thoughts(self):
        player = self.interrupted_run({"TutorialStep": 7, "Dungeon_Floor": 4}, size=SIZES[0])
        player.tap("GameStart")
        self.assertTrue(player.reads("続きから始めますか？"))
        player.audit("continue")
        player.tap("No")
        self.assertTrue(player.reads("あきらめて拠点へ移動しますか？"))
        player.audit("abandon")
        player.tap("No", "Yes")
        self.assertEqual(player.scene, "Dungeon")
        self.assertTrue(player.reads("4F"))
        self.assertEqual(player.get("TutorialStep"), 7)

    def test_abandoning_a_run_restarts_only_an_unfinished_tutorial(self):
        for step, after in ((12, 0), (13, 13)):
            player = self.interrupted_run({"TutorialStep": step, "InheritanceFlag": 1})
            player.tap("GameStart", "No", "Yes")
            self.assertEqual(player.scene, "Start")
            player.restart()
            keys = ("FirstDungeonFlag", "InheritanceFlag", "TutorialStep")
            self.assertEqual([player.get(key) for key in keys], [0, 0, after])

    def test_the_player_is_told_when_a_damaged_run_is_dropped(self):
        player = self.interrupted_run({"Dungeon_Position": -1, "UserDia": 4321})
        self.assertTrue(player.reads("再開できません"))
        player.audit("run-dropped")
        player.tap("Message", "GameStart")
        self.assertEqual(player.scene, "Start")
        self.assertEqual(player.text("TopBar/Dia/Amount"), "4321")


if __name__ == "__main__":
    unittest.main()
