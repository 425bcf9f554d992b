"""The road that an honest player takes, on an arena prepared as `./play` prepares its own."""

import subprocess
import unittest

from play.arena import ArenaTest, fight_next, kept, ranking, return_to_arena, sign_up, start_run
from play.arena_run_test import build_deck
from play.player import BUILD

# Kept monsters as a dungeon leaves them: DNA of every tier in some places, the rest empty.
BRED = {f"IM_dna_{place}_{slot}": trait for slot, traits in
        {1: [3, 27, 51, 8, 8, 40], 2: [12, 12, 12, 33, 54, 54, 20, 1, 46, 29, 17], 3: [24, 49, 50]}.items()
        for place, trait in enumerate(traits)}


class RoadTest(ArenaTest):
    def test_sign_up_and_a_whole_run_leave_one_rating_on_every_screen(self):
        # The house opponents, and the gate open to this very build.
        version = subprocess.run([BUILD / "happo-drive", "--version"], check=True, capture_output=True,
                                 text=True).stdout.strip()
        self.service.run("seed", 40)
        self.service.run("gate", "--version", version)

        player = self.visitor(kept(1010, 77, 233) | BRED)
        mail = sign_up(player, self.service, "Taro")
        build_deck(player)
        player.audit("road-menu")
        start_run(player)
        for _ in range(5):
            fight_next(player)
        self.assertEqual(player.text("Run/Step"), "全戦闘終了")
        player.tap("Run/Result", wait=10)
        player.audit("road-result")
        shown, change = int(player.text("RunResult/Rating")), player.text("RunResult/RateChange")

        # The service took the deck that the game made, fought the same five, and holds the same.
        account = self.service.client()
        account.log_in(mail)
        held = account.own_record()["Rate"]
        self.assertEqual((shown, change), (held, f"RATE {held - 1000:+}"))

        return_to_arena(player)
        self.assertEqual(player.text("Profile/Rate"), f"RATE : {held}")
        player.audit("road-menu-after")
        player.tap("ArenaMenu/Ranking")
        places = ranking(player)
        [(place, (name, rate, _))] = [row for row in enumerate(places) if row[1][2]]
        self.assertEqual((name, rate), ("Taro", held))
        # Below all who stand higher, as the service counts them, and above all who stand lower.
        above = account.get("/v1/arenaData/count", above=held).json["count"]
        self.assertEqual(sum(rate > held for _, rate, _ in places[:place]), above)
        self.assertTrue(all(rate <= held for _, rate, _ in places[place:]))
        self.assertEqual(player.text("OwnPlace"), f"あなたは {place + 1} 位")
        player.tap("OwnPlace")
        player.audit("road-ranking")


if __name__ == "__main__":
    unittest.main()
