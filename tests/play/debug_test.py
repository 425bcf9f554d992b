"""The developer's panel."""

import unittest

from play.base import GRADUATE
from play.player import SIZES, PlayTest
from play.runs import run


class DebugTest(PlayTest):
    def test_players_do_not_get_it(self):
        self.assertFalse(self.player(GRADUATE).enter().sees("DebugButton"))

    def test_its_buttons_change_the_save_and_the_screen_follows(self):
        player = self.player({**run(), "ArenaIcon": 2}, debug=True, size=SIZES[0])
        player.enter().tap("DebugButton")
        player.audit("debug")
        player.tap("DebugButton1", "DebugButton3", "DebugButton4", "AddRamdomMonster", "MonsterComp",
                   "LogOut", "Debug/Close")
        self.assertTrue(player.reads("30F"))
        player.restart()
        saved = {"UM_Count": 8, "UM_id_5": 1050, "UM_bonus_spd_5": 0, "UM_skill_1_6": 234,
                 "UM_dna_16_6": 54, "UM_skill_4_7": 0, "UserDia": 200_000, "ArenaRating": 1500,
                 "ArenaIcon": 2, "Unlock_Monster_280": 1}
        self.assertEqual({key: player.get(key) for key in saved}, saved)


if __name__ == "__main__":
    unittest.main()
