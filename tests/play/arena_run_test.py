"""Rate runs, from the sign-up to the ranking."""

import unittest

from play.arena import (ArenaTest, dismiss, fight_next, give_up, kept, publish, ranking,
                        return_to_arena, sign_up, start_run)
from play.base import go_to_party_choice, set_out
from server.fixtures import Postgres, Service, monster

WIN, LOSS, DRAW = "WIN", "LOSE", "DRAW"


def every_monster(kind=0, dna=(0,) * 16):
    """Three monsters of the kind, each with its own skill and these DNA traits."""
    return {key: value for place in range(3) for key, value in monster(place, kind, dna).items()}


# Decks of SWORDs like the player's, at the ends of what their DNA can reach: DEF+28% ALL-8% leaves
# HP 1 and ATK 1; ALL+30% makes the strongest; HP+140% and DEF+140% with ALL-24% make a wall that
# nobody can fell and that strikes for nothing.
PUSHOVER = every_monster(dna=[35] * 13)
TITAN = every_monster(dna=[54] * 16)
WALL = every_monster(dna=[29] * 8 + [39] * 8)


def build_deck(player):
    player.tap("Decks", "Deck0/Edit")
    for place in range(3):
        player.tap(f"Place{place}/Monster", f"Slot{place + 1}")
    player.tap("DeckInfo/Save")
    dismiss(player)
    player.tap("Back")


def outcomes(player):
    screen = player.screen()
    return [w["text"] for number in range(5) for w in screen.all(f"Match{number}/Outcome")]


def worth(outcome, own, enemy):
    return {WIN: round(max((enemy - own) / 20 + 10, 1)),
            LOSS: -round(max((own - enemy) / 20 + 10, 1)), DRAW: 0}[outcome]


class RunTest(ArenaTest):
    def against(self, deck, rate=1000, own_rate=1000):
        """A run that has just begun, all five times against `deck`."""
        publish(self.service, self.service.new_player("Rival"), rate, **deck)
        player = self.member()
        publish(self.service, player.account, own_rate)
        start_run(player)
        return player

    def fight_all(self, player, own, enemy, enemy_name):
        """Plays a whole run, and returns the new rating."""
        dia = player.get("UserDia")
        start_run(player)
        for number in range(5):
            self.assertEqual(player.text("Run/Step"), f"第 {number + 1} 戦目")
            fight_next(player)
            self.assertEqual(player.text(f"Match{number}/Name"), enemy_name)
        self.assertEqual(player.text("Run/Step"), "全戦闘終了")
        results = outcomes(player)
        rating = own + sum(worth(outcome, own, enemy) for outcome in results)

        player.tap("Run/Result", wait=10)
        self.assertEqual(player.text("RunResult/Rating"), str(rating))
        self.assertEqual(player.get("UserDia"), dia - 500 + 150 * results.count(WIN))
        return_to_arena(player)
        self.assertEqual(player.text("Profile/Rate"), f"RATE : {rating}")
        return rating

    def test_a_kept_slot_that_was_never_filled_can_neither_join_a_deck_nor_fight(self):
        publish(self.service, self.service.new_player("Rival"))
        player = self.member({**kept(42), "IM_Unlock": 2, "ArenaUserDack_0": "A,0,1,2,1,0,0,0"})
        player.tap("Decks", "Deck0/Edit")
        self.assertEqual(player.text("Place1/Monster/Name"), "空きスロット")
        player.audit("deck-vacant")
        player.tap("Place1/Monster")
        self.assertFalse(player.can_tap("Slot2"))
        player.tap("Back", "DeckInfo/Save")
        dismiss(player)
        player.tap("Back", "RateBattle")
        self.assertEqual(dismiss(player),
                         "デッキに空きスロットがあります\n継承モンスターをセットしてください")
        self.assertEqual([player.scene, player.get("UserDia")], ["Start", 2000])

    def rivalry(self, taros_service, hanas_service):
        taro = self.visitor(kept(1010, 1020, 1030), taros_service.url)
        hana = self.visitor(kept(3, 4, 5), hanas_service.url, seed=2)
        for player, service, name in [(taro, taros_service, "Taro"), (hana, hanas_service, "Hana")]:
            sign_up(player, service, name)
            build_deck(player)

        # The first to try is alone, but leaves a deck for the second to meet.
        hana.tap("RateBattle", "RateBattleCheck/Yes")
        dismiss(hana)
        taros = self.fight_all(taro, 1000, 1000, "Hana")
        hanas = self.fight_all(hana, 1000, taros, "Taro")
        self.assertEqual(taro.get("ArenaEnemyDeck_0").split(",")[5::13], ["3", "4", "5"])
        self.assertNotEqual(taros, hanas)

        # What each screen showed is what the service fought and ranks.
        table = sorted([("Taro", taros), ("Hana", hanas)], key=lambda row: -row[1])
        for player, own in [(taro, "Taro"), (hana, "Hana")]:
            player.tap("ArenaMenu/Ranking")
            self.assertEqual(ranking(player), [(name, rate, name == own) for name, rate in table])

    def test_two_players_fight_each_other(self):
        self.rivalry(self.service, self.service)

    def test_two_processes_on_one_database_agree(self):
        database = self.enterContext(Postgres()).new_database()
        self.rivalry(self.enterContext(Service(database)), self.enterContext(Service(database)))

    def test_a_restart_resumes_the_run_and_never_pays_twice(self):
        player = self.against(PUSHOVER, rate=1100)
        fight_next(player)
        player.tap("Run/Fight", wait=3)
        player.restart()
        player.enter()  # and straight back into the second battle, which is fought to its end
        player.wait_until("Run/Step", seconds=600, step=2)
        self.assertEqual([player.text(f"Run/{name}") for name in ("Step", "RateChange", "Reward")],
                         ["第 3 戦目", "RATE +30", "DIA + 300"])

        # The second battle had begun, so giving up does not dodge it.
        player.tap("Run/GiveUp")
        player.tap("ArenaGiveUp/Yes", wait=0.5)
        self.assertFalse(player.sees("GiveUp"))
        self.assertTrue(player.text("RunResult/Score").endswith("2勝 0敗 0分"))
        player.restart()
        self.assertEqual(player.enter().scene, "Start")
        self.assertEqual((player.get("UserDia"), player.get("ArenaRating")), (1800, 1030))
        self.assertEqual(player.account.own_record()["Rate"], 1030)

    def test_what_the_service_did_before_a_kill_is_taken_once(self):
        player = self.against(PUSHOVER, rate=1100)
        run, account = player.get("ArenaRunID"), player.account
        # As if the game had been killed after each answer and before its commit.
        dealt = account.post("/v1/rateRuns/battle", {"run": run, "battle": 0}).json
        fight_next(player)
        self.assertEqual((player.get("ArenaBattleSeed_0"), player.get("ArenaEnemyDeck_0")),
                         (dealt["seed"], dealt["opponent"]))
        counted = account.post("/v1/rateRuns/end", {"run": run}).json
        give_up(player)
        self.assertEqual(counted, {"Rate": 1015, "RateChange": 15, "outcomes": "1", "reward": 150})
        self.assertEqual((player.get("UserDia"), player.get("ArenaRating")), (1650, 1015))
        self.assertEqual(player.get("ArenaRunID"), "")

    def test_thirty_rounds_are_a_draw(self):
        player = self.against(WALL)
        fight_next(player)
        self.assertEqual((outcomes(player), player.text("Run/RateChange")), ([DRAW], "RATE +0"))

    def test_the_bar_counts_from_the_old_rating_under_the_new_band(self):
        player = self.against(TITAN, rate=1205, own_rate=1205)
        fight_next(player)
        player.tap("Run/GiveUp")
        player.tap("ArenaGiveUp/Yes", wait=0.4)

        def shown():
            return player.text("RunResult/Rating"), player.sprite("RunResult/Emblem")

        self.assertEqual(shown(), ("1205", "RatingBand/0"))
        player.wait(3)
        self.assertEqual(shown(), ("1195", "RatingBand/0"))
        self.assertEqual(player.text("RunResult/RateChange"), "RATE -10")

    def test_a_dungeon_run_can_follow(self):
        player = self.against(PUSHOVER)
        give_up(player)
        player.tap("RunResult/Return")
        player.wait_for_scene("Start")
        go_to_party_choice(player)
        set_out(player)
        self.assertFalse(player.sees("Run/Step"))
        self.assertEqual((player.get("Dungeon_Type"), player.get("Dungeon_Floor")), (1, 1))

    def test_monkeys_find_no_trap(self):
        self.service.run("seed", 40)
        for seed in range(3):
            player = self.member({"UserDia": 99_999, **kept(1010, 77)}, seed=seed)
            if seed:
                start_run(player)
            player.monkey(600)


if __name__ == "__main__":
    unittest.main()
