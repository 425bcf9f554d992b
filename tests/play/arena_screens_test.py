"""Every screen of the arena is sound at every height, when it is as full as it gets."""

import unittest

from play.arena import (ArenaTest, GUARD_SECONDS, choose_name, fight_next, give_up, kept, log_in,
                        publish, start_run)
from play.player import SIZES
from server.fixtures import monster

WIDEST = "WWWWWWWW"
COLLECTOR = {"arenaadddeck1": 1, "arenaaddicon1": 1, "UserDia": 999_999_999,
             "ArenaUserDack_0": "最強無敵のデッキ,6,1,2,3,0,2,19", **kept(1050, 1046, 233)}


class ArenaScreensTest(ArenaTest):
    def test_the_way_in(self):
        for size in SIZES:
            player = self.visitor({"ArenaFirstAwake": 0}, size=size)
            for page in range(5):
                player.wait(0.5)
                player.audit(f"arena-opening-{page}")
                player.tap("ArenaOpening/Next")
            player.audit("arena-entrance")
            player.tap("SignUp", "Agree")
            player.audit("arena-registration")
            player.tap("Back", "Entrance/LogIn")
            player.audit("arena-login")
            log_in(player, self.service.new_player(None).mail)
            player.audit("arena-nickname")
            choose_name(player, WIDEST)
            player.wait(GUARD_SECONDS)
            player.audit("arena-menu-new")
            for tile in ("Decks", "Icons", "Ranking"):
                player.tap(f"ArenaMenu/{tile}")
                player.audit(f"arena-{tile.lower()}-new")
                player.tap("Back")

    def test_a_champions_menus(self):
        self.service.run("seed", 120)
        account = self.service.new_player(WIDEST)
        publish(self.service, account, 1_000_000, Icon=14)
        for size in SIZES:
            player = self.member(COLLECTOR, account, size=size)
            player.audit("arena-menu")
            for way, title in [
                    (["RateBattle"], "question"), (["RateBattleCheck/No", "Icons"], "icons"),
                    (["Back", "Ranking"], "ranking"), (["Back", "Decks"], "decks"),
                    (["Deck0/Edit"], "deck"), (["DeckInfo/Operator"], "operator"),
                    (["Back", "Place0/Monster"], "monster"), (["Back", "Place0/Tactics"], "tactics")]:
                player.tap(*way)
                player.audit(f"arena-{title}")

    def test_a_run(self):
        rival, account = self.service.new_player(WIDEST), self.service.new_player("Taro")
        weak = [35] * 13  # DEF+28% ALL-8%: HP 1, and a wall that hits nothing
        publish(self.service, rival, 1650, Icon=13, Operatoer=3, **monster(0, 77, weak),
                **monster(1, 1010, weak), **monster(2, 200, weak))
        for size in SIZES:
            publish(self.service, account, 1190)
            player = self.member(COLLECTOR, account, size=size)
            start_run(player)
            player.audit("arena-run-start")
            player.tap("Run/Fight", wait=1.2)
            player.audit("arena-versus")
            player.wait(1)
            player.audit("arena-stakes")
            player.wait_until("Run/Step", seconds=600, step=2)
            fight_next(player)
            player.audit("arena-run")
            give_up(player)
            player.wait(10)
            player.audit("arena-result")


if __name__ == "__main__":
    unittest.main()
