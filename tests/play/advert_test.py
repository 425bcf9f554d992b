"""Watching the built-in video for Dia."""

import re
import unittest

from play.base import GRADUATE
from play.player import SIZES, PlayTest
from play.runs import run


class AdvertTest(PlayTest):
    def test_a_video_watched_to_its_end_pays_once_in_half_an_hour(self):
        for size in SIZES:
            player = self.player(GRADUATE, size=size).enter()
            player.tap("Ad")
            player.audit("ad-offer")
            player.tap("Watch")
            player.audit("ad-playing")
            player.wait_until(lambda: player.text("Countdown") == "視聴完了")
            player.wait(0.5)
            # The reward's message lies over the video that earned it.
            self.assertTrue(player.can_tap("Message"))
            self.assertEqual(player.text("Message/Text"), "動画視聴が完了しました")
            player.audit("ad-over")
            player.tap("Message", "Video/Close", "Ad")
            self.assertFalse(player.sees("AdOffer"))
            self.assertEqual(player.text("TopBar/Dia/Amount"), "1000")
            self.assertEqual(player.text("Ad/Guard/Time"), "30分後")
            player.audit("ad-cooling")

        player.clock(29)
        player.restart()
        player.enter()
        self.assertEqual(player.get("UserDia"), 1000)
        self.assertEqual(player.text("Ad/Guard/Time"), "1分後")
        player.clock(1)
        player.tap("Ad")
        self.assertTrue(player.can_tap("Watch"))

    def test_the_wait_follows_the_clock_and_never_passes_half_an_hour(self):
        player = self.player(GRADUATE).enter()
        player.tap("Ad", "Watch")
        player.wait_until(lambda: player.text("Countdown") == "視聴完了")
        player.tap("Message", "Video/Close")
        for minutes, left in ((-120, "30分後"), (20, "10分後"), (9, "1分後")):
            player.clock(minutes)
            player.wait(1.5)
            self.assertEqual(player.text("Ad/Guard/Time"), left)
        player.clock(1)
        player.wait(1.5)
        self.assertFalse(player.sees("Ad/Guard"))

    def test_the_video_counts_the_kinds_as_the_book_and_the_catalogue_do(self):
        player = self.player(GRADUATE).enter()
        player.tap("Home/Book")
        in_the_book = int(player.text("TopBar/Title").split("/")[-1])
        kinds = len(player.send("catalogue")["tables"]["MonsterName"])
        player.tap("TopBar/Back", "Ad", "Watch")
        counted = [int(number) for number in re.findall(r"\d+", player.text("Slogan"))]
        self.assertEqual(counted[0], in_the_book)
        self.assertEqual(sum(counted), kinds)

    def test_in_the_dungeon_a_video_closed_early_pays_nothing_and_the_next_one_does(self):
        player = self.player(run()).enter()
        player.tap("Ad", "Watch", "Video/Close")
        player.wait(10)
        self.assertFalse(player.get("UserDia"))
        player.tap("Watch", wait=10)
        player.tap("Message", "Video/Close")
        self.assertEqual(player.text("TopBar/Dia/Amount"), "1000")
        player.audit("ad-cooling-dungeon")


if __name__ == "__main__":
    unittest.main()
