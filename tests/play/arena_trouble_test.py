"""Whatever the service does, the wait ends, the player is told, and no Dia are lost."""

import json
import unittest

from play.arena import (ArenaTest, FAILED, GATE_SECONDS, ask_for_run, choose_name, dismiss,
                        fight_next, give_up, log_in, publish, ranking, return_to_arena, start_run)
from play.meddler import HANG, HANG_UP, LOSE, Meddler

GATE, OWN_RECORD, RUNS, WINDOW = "operationData", "userName=", "/v1/rateRuns", "skip="


class TroubleTest(ArenaTest):
    def setUp(self):
        super().setUp()
        self.meddler = self.enterContext(Meddler(self.service))

    def member(self, keys=None, account=None):
        return super().member(keys, account, url=self.meddler.url)

    def refusal(self, player):
        """Asks for a run that must not start, and returns what the player is told."""
        dia = player.get("UserDia")
        ask_for_run(player)
        text = dismiss(player)
        self.assertTrue(player.can_tap("RateBattle"))
        self.assertEqual((player.get("UserDia"), player.get("FirstDungeonFlag") or 0), (dia, 0))
        return text

    def test_the_gate_tests_maintenance_then_the_version_then_the_fee(self):
        player = self.member({"UserDia": 499})
        version = player.account.get("/v1/operationData/default").json["AppVer"]
        notice = "<color=#ff0000>15時まで</color>お休みです"
        self.service.run("gate", "--maintenance", notice, "--version", "0.0.1")
        self.assertEqual(self.refusal(player), notice)
        self.service.run("gate", "--open")
        self.assertTrue(self.refusal(player).startswith("アプリが最新versionではありません"))
        self.service.run("gate", "--version", version)
        self.assertEqual(self.refusal(player), "ダイアが足りません")

    def test_a_stopped_service_is_a_refusal_and_rests_the_ranking_button(self):
        player = super().member()
        self.service.stop()
        self.assertTrue(self.refusal(player).startswith(FAILED))
        self.service.start()
        player.tap("ArenaMenu/Ranking", wait=GATE_SECONDS)
        self.assertFalse(player.sees("ArenaRanking"))
        player.tap("ArenaMenu/Ranking")
        self.assertTrue(player.sees("ArenaRanking"))

    def test_a_player_alone_pays_nothing(self):
        self.assertEqual(self.refusal(self.member()), FAILED + "対戦相手が見つかりませんでした")

    def test_matching_can_fail_at_every_step(self):
        self.service.run("seed", 5)
        account = self.service.new_player()
        publish(self.service, account, 1500)
        player = self.member({"UserDia": 500}, account)
        faults = [HANG_UP, (502, "<h1>Bad Gateway</h1>"), (200, "<h1>Free Wi-Fi</h1>"), (200, "{}"),
                  (200, '{"results":[7,{"Rate":null}],"count":"many","maintenanceFlag":[]}'),
                  (503, json.dumps({"error": "長" * 5000})),
                  # Refusals that end no log-in: only a refused token does.
                  (409, json.dumps({"error": "ユーザー名は登録済みのため、変更できません"})),
                  (403, json.dumps({"error": "許可されていません"}))]
        for step in (GATE, RUNS):
            for fault in faults:
                self.meddler.faults = {step: fault}
                self.assertTrue(self.refusal(player).startswith(FAILED), (step, fault))
        self.assertEqual(account.own_record()["Rate"], 1500)

        self.meddler.faults = {}
        start_run(player)
        self.assertEqual(player.get("UserDia"), 0)

    def test_silence_is_waited_for_in_sight_and_then_given_up(self):
        player = self.member()
        self.meddler.faults = {RUNS: HANG}
        ask_for_run(player)
        self.assertEqual(player.text("Loading/Text"), "対戦相手を探しています")
        self.assertEqual(player.screen().tappable(), [])
        player.audit("arena-waiting")
        self.assertTrue(dismiss(player).startswith(FAILED + "サーバーに接続できませんでした"))
        self.assertEqual(player.get("UserDia"), 2000)

    def test_a_nickname_whose_answer_a_kill_lost_is_read_back_at_the_next_start(self):
        player = self.member(account=self.service.new_player(None))
        self.meddler.faults = {"/v1/me": LOSE}
        self.assertTrue(choose_name(player, "Heard").startswith(FAILED))
        self.assertEqual(player.account.log_in(player.account.mail).json["NickName"], "Heard")
        player.restart()
        self.meddler.faults = {}
        player.enter().tap("Home/Arena", wait=1)
        self.assertEqual(player.text("Profile/Name"), "Heard")
        self.assertEqual(player.text("Profile/Rate"), "RATE : 1000")
        self.assertEqual(player.get("ArenaNickName"), "Heard")

    def test_a_rating_missed_at_the_log_in_is_not_wiped(self):
        self.service.run("seed", 5)
        account = self.service.new_player()
        publish(self.service, account, 1500)
        self.meddler.faults = {OWN_RECORD: HANG_UP}
        player = self.member(account=account)
        self.meddler.faults = {}
        start_run(player)
        self.assertEqual((player.get("ArenaRating"), account.own_record()["Rate"]), (1500, 1500))

    def test_a_run_that_could_not_be_closed_ends_and_is_closed_before_the_next(self):
        self.service.run("seed", 5)
        player = self.member()
        start_run(player)
        run = player.get("ArenaRunID")
        fight_next(player)
        counted = player.account.own_record()["Rate"]  # the battle counted as it began
        player.set({"ArenaRateChangeAmount": 25})  # and the game's own sum counts for nothing
        player.restart()
        self.meddler.faults, self.meddler.seen = {"/v1": HANG_UP}, []
        give_up(player.enter())
        self.assertTrue(dismiss(player).startswith(FAILED))
        self.assertEqual(self.meddler.seen, ["POST /v1/rateRuns/end"])
        self.assertEqual(player.text("RunResult/RateChange"), "レートは次回の接続時に反映されます")
        self.assertEqual((player.get("ArenaRating"), player.get("UserDia") % 150), (1000, 0))

        # Asked once more: a service that still cannot close it lets it go within the hour anyway.
        self.meddler.faults = {"/v1/rateRuns/end": (404, json.dumps({"error": "ありません"}))}
        return_to_arena(player)
        self.assertEqual(self.refusal(player), FAILED + "ありません")
        self.assertEqual(player.get("ArenaRunID"), "")
        # Until then it holds the account; as it was, the next run closes it for real.
        self.assertTrue(self.refusal(player).endswith("ほかのRATE BATTLEが進行中です。それを終えてから、もう一度お試しください"))
        player.set({"ArenaRunID": run})
        player.restart()
        player.enter().tap("Home/Arena")
        if player.sees("Entrance/LogIn"):  # a game without a save file keeps no log-in either
            player.tap("Entrance/LogIn")
            log_in(player, player.account.mail)

        self.meddler.faults, self.meddler.seen = {}, []
        start_run(player)
        self.assertEqual(self.meddler.seen[1:], ["POST /v1/rateRuns/end", "POST /v1/rateRuns"])
        self.assertEqual((player.get("ArenaRating"), player.account.own_record()["Rate"]),
                         (counted, counted))

    def test_a_run_outlives_the_loss_of_its_log_in(self):
        self.service.run("seed", 5)
        player = self.member()
        start_run(player)
        player.set({"ArenaRateChangeAmount": 25})
        player.restart()
        account = player.account

        def change_password():
            self.service.request_link(account.mail)
            self.service.follow_link(account.mail)
            account.log_in(account.mail)

        def ratings_after_logging_in():
            """The game learns that its log-in has ended from whatever it asks next."""
            if player.sees("Entrance/LogIn"):
                player.tap("Entrance/LogIn")
            else:
                ask_for_run(player)
                dismiss(player)
            log_in(player, account.mail)
            return player.get("ArenaRating"), account.own_record()["Rate"]

        change_password()
        give_up(player.enter())
        dismiss(player)  # the run could not be closed, and ends all the same
        return_to_arena(player)
        self.assertEqual(ratings_after_logging_in(), (1000, 1000))

        change_password()
        self.service.rate(account, 990)  # the count of a run on another phone
        self.assertEqual(ratings_after_logging_in(), (990, 990))

    def test_the_ranking_shows_what_it_can_read(self):
        rows = [{"Rate": 1200, "NickName": "<b>x</b>", "userName": "a", "Icon": 99}, {"Rate": 1100},
                None, {"Rate": -5, "NickName": "Last", "userName": "b", "Icon": 1}]
        player = self.member()
        self.meddler.faults = {WINDOW: (200, json.dumps({"results": rows}))}
        player.tap("ArenaMenu/Ranking")
        self.assertEqual(ranking(player), [("<b>x</b>", 1200, False), ("Last", -5, False)])
        self.assertEqual(player.sprite("Place1/Icon"), "ArenaIcon/0")


if __name__ == "__main__":
    unittest.main()
