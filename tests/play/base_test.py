"""What the base's buttons do: departing, buying, summoning, missions and the soldier's talks."""

import unittest

from play.base import GRADUATE, STARTERS, VETERAN, go_to_party_choice, set_out
from play.player import PlayTest


class DepartureTest(PlayTest):
    def test_a_run_takes_what_was_set_and_nothing_that_was_only_looked_at(self):
        player = self.player(VETERAN).enter()
        player.tap("Home/Dungeon", "TimeAttack", "Mode", "Mode")
        self.assertEqual(player.text("Info/Name"), "TIME ATTACK 25F")
        player.tap("Set", "Operator2", "Set", "Item1", "Set", "Back", "Item5")
        self.assertFalse(player.sees("Set"))
        player.tap("Back", "Operator4")
        self.assertFalse(player.sees("Set"))

        player.tap("Trail/Home", "Home/Dungeon", "Set", "Item2", "Set")
        set_out(player, ["Monster3", "Monster3", "Monster1"])
        chosen = ["Dungeon_Type", "Dungeon_Mode", "UseOperatorNumber", "UseItemNumber",
                  "UseMonsterID_0", "UseMonsterID_2"]
        self.assertEqual([player.get(key) for key in chosen], [3, 2, 2, 2, 3, 1])

    def test_a_party_is_three_and_a_dungeon_limits_the_kept_ones(self):
        player = self.player(VETERAN).enter()
        go_to_party_choice(player)
        player.tap("Tabs/Kept", "Slot1", "Monsters/Start")
        self.assertTrue(player.reads("3体セットされていません"))
        player.tap("Message")
        self.assertFalse(player.can_tap("Slot2"))
        player.tap("Place0", "Slot2", "Tabs/Catalogue", *STARTERS)
        self.assertTrue(player.reads("既に3体"))

        player.tap("Message", "Trail/Chosen", "Survival", "Set", "Set", "Set", "Tabs/Kept")
        self.assertEqual(player.text("Place0"), "出撃枠")
        self.assertFalse(player.can_tap("Slot2"))
        self.assertTrue(player.reads("継承モンスター出撃不可"))

    def test_a_kept_slot_that_was_never_filled_is_shown_empty_and_stays_home(self):
        for dungeon in ("Normal", "Rush"):
            player = self.player({**GRADUATE, "IM_Unlock": 1}).enter()
            go_to_party_choice(player, dungeon)
            player.tap("Tabs/Kept")
            for slot in (0, 1):
                self.assertEqual(player.text(f"Slot{slot}/Name"), "空きスロット")
                self.assertFalse(player.can_tap(f"Slot{slot}") or player.sees(f"Info{slot}"))
            self.assertFalse(player.reads("LV 0") or player.reads("ソード"))
            player.audit(f"kept-vacant-{dungeon}")

    def test_an_operator_unlocked_on_the_way_is_set_after_another_tap(self):
        player = self.player({**GRADUATE, "UserDia": 5000}).enter()
        player.tap("Home/Dungeon", "Normal", "Set", "Operator4", "Buy", "Message")
        self.assertFalse(player.sees("Set") or player.sees("Buy"))
        player.tap("Operator4", "Set")
        self.assertEqual(player.sprite("Chosen/Operator"), "Operator/4")

    def test_each_card_shows_its_own_kinds_record(self):
        player = self.player({**VETERAN, "Dungeon1_HighScore": 11, "Dungeon2_HighScore": 22,
                              "Dungeon3_HighScore": 33, "Dungeon5_HighScore": 55}).enter()
        player.tap("Home/Dungeon")
        for card, records in (("Normal", "HIGH SCORE  11\nHIGH FLOOR  1234F"),
                              ("Survival", "HIGH SCORE  22\nHIGH FLOOR  1234F"),
                              ("TimeAttack", "HIGH SCORE TIME  69.12"),
                              ("Rush", "HIGH SCORE TIME  499.50"),
                              ("Extra", "HIGH SCORE  55\nHIGH FLOOR  1234F")):
            player.tap(card)
            self.assertEqual(player.text("Info/Records"), records, card)
            player.tap("Back")

    def test_every_operator_is_shown_and_megami_is_never_sold(self):
        player = self.player(GRADUATE).enter()
        player.tap("Home/Dungeon", "Normal", "Set")
        for who in range(7):
            self.assertEqual(player.sees(f"Operator{who}/Lock"), who > 0, who)
        player.tap("Operator6")
        self.assertEqual(player.text("Operators/Info/Name"), "MEGAMI")
        self.assertFalse(player.sees("Buy") or player.sees("Set"))
        self.assertTrue(player.reads("女神と何度も話すと仲間になります"))
        player.audit("locked-megami")
        player.tap("Operator1")
        self.assertTrue(player.sees("Buy") and not player.sees("NotForSale"))
        player.tap("Trail/Home", "Home/Shop", "Operators")
        self.assertFalse(player.sees("Operator6"))

    def test_extra_opens_at_the_hundredth_floor(self):
        for floor, opens in ((99, False), (100, True)):
            player = self.player({**GRADUATE, "Dungeon1_FloorHighScore": floor}).enter()
            player.tap("Home/Dungeon", "Extra")
            self.assertEqual(player.sees("Set"), opens)
        self.assertEqual(player.text("Dungeons/Info/Name"), "EXTRA")

    def test_the_gate_opens_ten_seconds_after_the_base_did(self):
        player = self.player(GRADUATE).enter()
        go_to_party_choice(player)
        player.tap(*STARTERS, "Monsters/Start")
        player.wait(4)
        self.assertTrue(player.sees("LoadPanel"))
        self.assertEqual(player.screen().tappable(), [])
        player.wait(1.5)
        self.assertEqual(player.scene, "Dungeon")


class ShopTest(PlayTest):
    def test_every_purchase_is_paid_once_and_outlasts_a_kill(self):
        purchases = [
            (["Operators", "Operator3", "Buy"], 5000, "Unlock_Operator_3"),
            (["Items", "Next", "Item0", "Buy"], 2000, "Unlock_Item_8"),
            (["Keeps", "Slot/Buy"], 5000, "IM_Unlock"),
            (["Keeps", "Monster/Buy"], 20000, "IM_CanCountUnlock"),
            (["Arena", "Buy", "Yes"], 73000, "arenaadddeck1"),
            (["Arena", "Next", "Buy", "Yes"], 73000, "arenaaddicon1"),
            (["Tactics", "Tactic19/Unlock", "Yes"], 15000, "UnlockTactincs_19"),
        ]
        dia = sum(cost for _, cost, _ in purchases)
        player = self.player({**GRADUATE, "UserDia": dia, "UnlockTacticsFlag": 3})
        for taps, cost, key in purchases:
            player.enter().tap("Shop", *taps, "Message")
            dia -= cost
            self.assertEqual(player.text("TopBar/Dia"), str(dia))
            self.assertEqual(player.can_tap(taps[-2 if taps[-1] == "Yes" else -1]),
                             taps[0] == "Keeps", key)
            player.restart()
            self.assertEqual((player.get("UserDia"), player.get(key)), (dia, 1), key)

        player.enter().tap("Shop", "Operators", "Buy")
        self.assertTrue(player.reads("ダイアが足りません"))

    def test_a_summon_is_saved_before_its_reveal_ends(self):
        player = self.player({**GRADUATE, "UserDia": 700}).enter()
        player.tap("Summons", "Buy", "Yes")
        self.assertEqual(player.screen().tappable(), ["Reveal"])  # which only skips it
        player.restart()
        player.enter().tap("Summons")
        self.assertEqual((player.text("LastCount"), player.text("TopBar/Dia")), ("残り277", "500"))

        player.swipe("right")
        player.tap("Buy", "Yes", wait=3.5)
        self.assertTrue(player.reads("竜"))
        player.tap("Close", "Buy", "Yes")
        self.assertTrue(player.reads("ダイアが足りません"))

    def test_the_paged_lists_turn_under_a_swipe(self):
        player = self.player(VETERAN).enter()
        for taps, first, last in (
            (["Book"], "ID 0", "ID 280"),
            (["Back", "Shop", "Arena"], "DECK拡張", "ICON拡張"),
        ):
            player.tap(*taps)
            player.swipe("right")
            self.assertTrue(player.reads(last))
            player.swipe("left")
            self.assertTrue(player.reads(first))
        player.tap("Back", "Items")
        player.swipe("right")
        self.assertEqual(player.sprite("Item0/Icon"), "ItemIcon/032")


class HomeTest(PlayTest):
    def test_missions_are_marked_saved_and_paid(self):
        player = self.player(GRADUATE).enter()
        self.assertFalse(player.sees("Missions/Attention"))
        player.tap("Records")
        player.clock(60)
        player.restart()
        player.enter()
        self.assertTrue(player.sees("Missions/Attention"))
        player.tap("Missions", "Mission1/Get", "Message", "Mission2/Get", "Message", "Back")
        self.assertFalse(player.sees("Missions/Attention"))
        player.restart()
        self.assertEqual(player.get("UserDia"), 750)

    def test_the_tutorial_keeps_the_shop_and_the_other_dungeons_closed(self):
        player = self.player({"TutorialStep": 1}).enter()
        player.hear_out()  # the lesson on operators, given again
        while player.can_tap("TopBar/Back"):
            player.tap("TopBar/Back")
        for taps in (["Shop"], ["Summons"], ["Book"], ["Records"], ["Home/Dungeon", "Rush"]):
            player.tap(*taps)
            self.assertTrue(player.reads("チュートリアル中は開けません"), taps)
            player.tap("Message")

    def test_a_tactics_talk_cut_short_is_taken_up_at_the_base(self):
        player = self.player({**GRADUATE, "UnlockTacticsFlag": 1})
        self.assertIn("おい、そこのあんた。", player.enter().hear_out())
        player.tap("Records")  # its mission is the next thing saved
        player.restart()
        self.assertIn("よう。生きて帰ったな。", player.enter().hear_out())
        self.assertEqual(player.get("UnlockTacticsFlag"), 3)


if __name__ == "__main__":
    unittest.main()
