"""Accounts, decks, icons and the ranking."""

import unittest

from play.arena import (ArenaTest, CONTENDER, FAILED, GUARD_SECONDS, choose_name, dismiss, give_up,
                        kept, log_in, publish, ranking, return_to_arena, start_run)
from server.fixtures import new_mail

CHECK_INPUT = "失敗しました\n正しく入力されているかご確認ください"
TOO_LONG = "最大8文字まで登録可能です"


class AccountTest(ArenaTest):
    def test_the_arena_needs_a_network(self):
        player = self.player(CONTENDER).enter()
        player.tap("Home/Arena")
        self.assertEqual(dismiss(player), "インターネットに接続されていません")
        self.assertTrue(player.can_tap("Home/Dungeon"))

    def test_the_opening_pages_return_until_read_to_the_end(self):
        player = self.visitor({"ArenaFirstAwake": 0})
        player.tap(*["ArenaOpening/Next"] * 4)
        player.restart()
        player.enter().tap("Home/Arena")
        self.assertEqual(player.text("ArenaOpening/Page"), "1 / 5")
        player.tap(*["ArenaOpening/Next"] * 5, "Back", "Home/Arena")
        self.assertFalse(player.sees("ArenaOpening"))
        self.assertEqual(player.get("ArenaFirstAwake"), 1)

    def test_signing_up_needs_the_terms_and_an_address(self):
        player, mail = self.visitor(), new_mail()
        player.tap("SignUp")
        player.type("Registration/Mail", mail)
        player.tap("Registration/Submit")
        self.assertEqual(dismiss(player), "利用規約に同意してください")
        player.tap("Agree")
        for text, refusal in [("a@b.c", CHECK_INPUT), ("no-at-sign", FAILED)]:
            player.type("Registration/Mail", text)
            player.tap("Registration/Submit")
            self.assertTrue(dismiss(player).startswith(refusal))

        player.type("Registration/Mail", mail)
        player.tap("Registration/Submit", wait=GUARD_SECONDS)
        self.assertEqual(self.service.mails_to(mail), [], "too soon after the last request")
        player.tap("Registration/Submit")
        dismiss(player)
        self.assertEqual(len(self.service.mails_to(mail)), 1)
        self.assertTrue(player.can_tap("Entrance/LogIn"))

    def test_a_log_in_brings_the_rating_and_outlasts_the_game(self):
        account, save = self.service.new_player("Taro"), self.folder() / "save"
        publish(self.service, account, 1650)
        player = self.visitor(save=save)
        player.tap("Entrance/LogIn")
        self.assertTrue(log_in(player, account.mail, "wrong password").startswith(FAILED))
        log_in(player, account.mail)
        player.quit()

        player = self.visitor(save=save)
        self.assertEqual(player.text("Profile/Name"), "Taro")
        self.assertEqual(player.text("Profile/Rate"), "RATE : 1650")
        self.assertEqual(player.sprite("ArenaMenu/Emblem"), "RatingBand/3")

    def test_a_nickname_counts_only_once_the_service_has_it(self):
        player = self.member({"ArenaIcon": 2}, self.service.new_player(None))
        self.assertEqual(choose_name(player, "too long!"), TOO_LONG)
        self.assertTrue(choose_name(player, "a^b").startswith("使用できない文字"))
        self.service.stop()
        self.assertTrue(choose_name(player, "a1-_").startswith(FAILED))
        self.assertFalse(player.get("ArenaNickName"))

        self.service.start()
        self.assertEqual(choose_name(player, "a1-_"), "ユーザーネームの登録を完了しました")
        self.assertEqual(player.text("Profile/Rate"), "RATE : 1000")
        self.assertEqual(player.sprite("Profile/Icon"), "ArenaIcon/0")
        self.assertEqual(player.account.log_in(player.account.mail).json["NickName"], "a1-_")

    def test_a_nickname_chosen_elsewhere_is_no_trap(self):
        player = self.member(account=self.service.new_player(None))
        player.account.put("/v1/me", {"NickName": "First"})
        self.assertTrue(choose_name(player, "Second").startswith(FAILED))
        # The refusal ends no log-in: the name that the service holds is read back.
        self.assertEqual(player.text("Profile/Name"), "First")
        self.assertEqual(player.get("ArenaNickName"), "First")

    def test_the_menu_shows_the_rating_that_the_service_holds(self):
        account = self.service.new_player("Taro")
        publish(self.service, account, 1000)
        player = self.member(account=account)
        self.assertEqual(player.text("Profile/Rate"), "RATE : 1000")
        self.assertEqual(player.text("Profile/Band/Next"), "SILVER まで あと 200")
        for rating, killed in [(994, False), (1210, True)]:
            self.service.rate(player.account, rating)
            if killed:
                player.restart()
                player.enter()
            else:
                player.tap("Back")
            player.tap("Home/Arena", wait=1)
            self.assertEqual(player.text("Profile/Rate"), f"RATE : {rating}")
            self.assertEqual(player.text("Profile/Band/Next"),
                             {994: "SILVER まで あと 206", 1210: "GOLD まで あと 190"}[rating])
            self.assertEqual(player.get("ArenaRating"), rating)

        # Set while the menu is open, and shown by the run that follows and by the menu after it.
        publish(self.service, self.service.new_player("Rival"))
        self.service.rate(player.account, 994)
        start_run(player)
        give_up(player)
        player.wait(3)
        self.assertEqual([player.text(f"RunResult/{name}") for name in ("Rating", "RateChange", "Band/Next")],
                         ["994", "RATE +0", "SILVER まで あと 206"])
        return_to_arena(player)
        self.assertEqual(player.text("Profile/Rate"), "RATE : 994")

    def test_a_token_that_has_ended_leads_to_the_log_in(self):
        player = self.member()
        player.account.post("/v1/signup", {"mail": player.account.mail})
        self.service.follow_link(player.account.mail, "another password")
        player.tap("ArenaMenu/Ranking")
        self.assertTrue(dismiss(player).startswith(FAILED))
        self.assertEqual(log_in(player, player.account.mail, "another password"),
                         "ログインに成功しました")

    def test_the_debug_panel_logs_out(self):
        player = self.member(debug=True)
        player.tap("DebugButton", "Debug/LogOut")
        player.restart()
        player.enter().tap("Home/Arena")
        self.assertTrue(player.sees("Entrance/LogIn"))


class DeckTest(ArenaTest):
    def test_an_edit_is_saved_by_registering_or_by_a_tactic(self):
        player = self.member({"Unlock_Operator_2": 1, "UnlockTactincs_7": 1, **kept(42)})
        blank = "DECK 0,0,0,0,0,0,0,0"
        player.tap("Decks", "Deck0/Edit", "DeckInfo/Operator", "Operator2", "DeckOperator/Set")
        player.tap("Back", "DiscardEdit/Yes", "Deck0/Edit")
        self.assertEqual(player.text("Operator/Name"), "ADVENTURE")

        player.tap("Place1/Monster", "Slot1", "Place2/Tactics")
        self.assertIn(player.get("ArenaUserDack_0"), (blank, ""))
        self.assertFalse(player.sees("Tactic6"))
        player.tap("Tactic7/Set")
        self.assertEqual(player.get("ArenaUserDack_0"), "DECK 0,0,0,1,0,0,0,7")

        for name, refusal in [("123456789", TOO_LONG), ("a,b", CHECK_INPUT)]:
            player.type("DeckName", name)
            player.tap("DeckInfo/Save")
            self.assertEqual(dismiss(player), refusal)
            player.tap("Place2/Tactics", "Tactic0/Set")
            self.assertEqual(dismiss(player), refusal)
            player.tap("Tactics/Close")

        player.type("DeckName", "ほのお")
        player.tap("DeckInfo/Operator", "Operator2", "DeckOperator/Set", "DeckInfo/Save")
        self.assertEqual(dismiss(player), "DECK の登録が完了しました")
        player.restart()
        self.assertEqual(player.get("ArenaUserDack_0"), "ほのお,2,0,1,0,0,0,7")

    def test_expansions_open_more_decks_and_icons(self):
        player = self.member()
        player.tap("Decks")
        self.assertFalse(player.sees("Deck1"))
        player.tap("Back", "Icons")
        self.assertTrue(player.sees("Icon2") and not player.sees("Icon3"))

        player = self.member({"arenaadddeck1": 1, "arenaaddicon1": 1})
        player.tap("Decks", "Deck2/Set", "Back", "Icons", "Icon14")
        self.assertEqual(dismiss(player), "ICONをセットしました")
        self.assertEqual(player.sprite("Profile/Icon"), "ArenaIcon/14")
        player.tap("RateBattle")
        self.assertEqual(player.text("RateBattleCheck/Text"),
                         "RATE BATTLEに挑戦しますか？\nデッキ名【    DECK 2   】\n\n参加費 500 ダイア")


class RankingTest(ArenaTest):
    def test_the_list_is_kept_until_the_hourly_reload(self):
        rival = self.service.new_player("Hana")
        publish(self.service, rival, 1100)
        player = self.member()
        publish(self.service, player.account, 1050)

        def reopen():
            player.wait(GUARD_SECONDS)
            player.tap("Back", "ArenaMenu/Ranking")

        player.tap("ArenaMenu/Ranking")
        self.service.rate(rival, 900)
        reopen()
        self.assertEqual(ranking(player), [("Hana", 1100, False), ("Taro", 1050, True)])
        player.tap("Reload")
        self.assertEqual(ranking(player), [("Taro", 1050, True), ("Hana", 900, False)])

        player.clock(59)
        reopen()
        self.assertEqual(player.text("Reload"), "1分後可能")
        self.assertFalse(player.can_tap("Reload"))
        player.clock(1)
        reopen()
        self.assertTrue(player.can_tap("Reload"))

    def test_only_the_best_hundred_are_listed(self):
        self.service.run("seed", 120)
        player = self.member()
        publish(self.service, player.account, 0)
        player.tap("ArenaMenu/Ranking")
        self.assertEqual([own for _, _, own in ranking(player)], [False] * 100)


if __name__ == "__main__":
    unittest.main()
