"""What the rooms and the items do for a player who taps them, and what of it a restart keeps."""

import unittest

from play.player import PlayTest
from play.runs import *


class DungeonRoomsTest(PlayTest):
    def assert_message(self, player, words):
        self.assertIn(words, player.text("Message/Text"))
        player.tap("Message")

    def test_a_battle_room_holds_the_party_and_a_refused_start_keeps_the_give_up(self):
        player = self.player(run(here=BATTLE) | roster(4)).enter()
        go(player, "E")
        self.assert_message(player, "戦闘終了まで")
        player.tap("Rooms/Here", "Monsters/Slot3")
        self.assert_message(player, "既に3体")
        player.tap("Party/0/Monster", "Sortie/Start")
        self.assert_message(player, "3体セットされていません")
        self.assertFalse(player.sees("Tactic"))
        player.tap("TopBar/Back")
        self.assertTrue(player.can_tap("Menu/GiveUp"))
        self.assertEqual(player.get("Dungeon_Position"), START)

    def test_a_chest_keeps_its_offers_over_a_restart_and_gives_one_item(self):
        player = self.player(run(E=CHEST)).enter()
        go(player, "E")
        offers = player.text("Chest/Offers")
        player.restart()
        go(player.enter(), "W")
        self.assert_message(player, "アイテムを獲得するまで")
        go(player, "Here")
        self.assertEqual(player.text("Chest/Offers"), offers)

        held = f"UserItem_{player.get('ChestItem_1')}"
        before = player.get(held)
        player.tap("Offers/1/Action", "Message", "Rooms/W", "Rooms/E")
        self.assertFalse(player.sees("Chest") or player.can_tap("Rooms/Here"))
        player.restart()
        self.assertEqual(player.get(held), before + 1)

    def test_what_a_chest_or_an_event_does_to_the_roster_is_saved_with_it(self):
        earth_materia = {"ChestItem_0": 7, "UM_id_0": 0}
        stats = {f"UM_{stat}_0": 5 for stat in ("maxhp", "atk", "def", "pow", "spd")}
        player = self.player(run(here=CHEST) | earth_materia | stats).enter()
        player.tap("Rooms/Here", "Offers/0/Action")
        self.assertGreater(player.get("UM_maxhp_0"), 5)

        for seed in range(100):
            player = self.player(run(floor=9, E=EVENT), seed=seed).enter()
            player.tap("Rooms/E", "Event/Yes")
            if player.reads("のLEVELが 9 上昇した"):
                return self.assertIn(39, [player.get(f"UM_level_{slot}") for slot in range(3)])
            player.quit()
        self.fail("no portal was kind")

    def test_a_camp_and_a_summon_serve_once(self):
        player = self.player(run(E=REST, S=SUMMON)).enter()
        go(player, "E")
        self.assert_message(player, "休憩が完了しました")
        player.tap("Rooms/SW", wait=3)
        player.restart()
        player.enter().tap("Rooms/NE", "Rooms/SW")
        self.assertEqual(player.text("Stamina/Amount"), "11 / 14")
        self.assertEqual([player.get("UM_Count"), player.get("UserItem_0")], [4, 2])

    def test_a_summon_without_meat_summons_nothing_and_no_count_goes_below_zero(self):
        for meat in (0, -1):  # an older game ran summons into debt
            player = self.player(run(E=SUMMON) | {"UserItem_0": meat}).enter()
            self.assertEqual(player.text("Stamina/Meat/Count"), "0")
            go(player, "E")
            self.assert_message(player, "コンガリニクが足りません")
            player.restart()
            player.enter()
            self.assertEqual([player.get("UM_Count"), player.text("Stamina/Meat/Count")], [3, "0"])
            player.tap("Menu/Items")
            self.assertEqual(player.text("List/0/Count"), "所持 : 0")
            player.audit(f"items-without-meat{meat}")

    def test_items_ask_first_unless_the_options_say_not_to(self):
        player = self.player(run(floor=25) | {"UserItem_0": 1}).enter()
        player.tap("Stamina/Meat", "UseItem/No", "Menu/Items", "List/0/Action", "UseItem/Yes")
        self.assert_message(player, "STAMINAが最大値まで回復しました")
        self.assertEqual(player.text("List/0/Count"), "所持 : 0")
        player.tap("TopBar/Back", "Stamina/Meat")
        self.assert_message(player, "コンガリニクが足りません")

        player.tap("Menu/Monsters", "List/Slot1", "Heal", "UseItem/Yes", "Message", "Heal")
        self.assert_message(player, "ポーションが足りません")
        self.assertEqual(player.get("UM_hp_1"), player.get("UM_maxhp_1"))

        player = self.player(run(floor=25) | {"ItemUseCheckFlag": 1}).enter()
        player.tap("Menu/Monsters", "List/Slot2", "LevelUp")
        self.assert_message(player, "LEVELが上昇しました")
        self.assertTrue(player.reads("LV 37"))

    def test_a_refused_rune_can_go_to_another_monster(self):
        save = run(EXTRA, here=TEMPLE) | {"ChestEXTRAItem_1": 2, "UM_AddRank_atk_0": 11}
        player = self.player(save).enter()
        player.tap("Rooms/Here", "Offers/1/Action", "Monsters/Slot0")
        self.assert_message(player, "RANKは最高値です(最高RANKはXXX)")
        player.tap("Monsters/Slot1")
        self.assert_message(player, "RANK UP")
        self.assertEqual([player.get("UM_AddRank_atk_1"), player.get("Dungeon_CanMoveFlag")], [1, 1])

    def test_a_full_roster_recruits_after_a_discard_and_a_boss_leads_on(self):
        save = run(here=BOSS) | roster(15) | recruits(40, 227, 131) | {"Dungeon_CanMoveFlag": 99}
        player = self.player(save).enter()
        self.assertFalse(player.sees("Recruit"))
        player.tap("Recruits/Monsters", "List/Slot0", "Discard", "DiscardCheck/Yes", "Message", "TopBar/Back")
        player.tap("0/Recruit", "RecruitCheck/No", "1/Recruit", "RecruitCheck/Yes")
        self.assertEqual(player.text("FloorInfo/Floor"), "2F")
        self.assertEqual([player.get(key) for key in ("UM_id_14", "UM_level_14", "Dungeon_ResultFlag")],
                         [227, 26, 0])

    def test_a_tactic_belongs_to_its_place_and_is_saved_at_once(self):
        player = self.player(run(here=BATTLE) | {"UnlockTacticsFlag": 3, "UnlockTactincs_7": 1}).enter()
        player.tap("Rooms/Here", "Party/2/Tactic", "Tactic7/Set")
        self.assertNotEqual(player.text("Party/2/Tactic"), player.text("Party/1/Tactic"))
        player.tap("TopBar/Back")
        self.assertTrue(player.sees("Map"))
        player.restart()
        self.assertEqual([player.get(f"AutoBattleSetting_{place}") for place in range(3)], [0, 0, 7])

    def test_the_soldier_takes_the_place_of_a_deep_event(self):
        player = self.player(run(floor=30, E=EVENT) | {"UserDia": 5000}).enter()
        go(player, "E")
        self.assertTrue(player.hear_out())
        self.assertFalse(player.sees("Event"))
        self.assertEqual([player.get("UnlockTacticsFlag"), player.get("UserDia")], [2, 5000])

    def test_the_guide_points_at_the_real_widgets_once(self):
        player = self.player(run() | {"Tutorial_2Step": 0}).enter()
        lit = []
        while player.sees("Guide/Text"):
            for ring in player.screen().all("Highlight"):
                target = ring["path"].split("/")[-2]
                if target not in lit:
                    lit.append(target)
                    player.audit(f"guide-{target}")
            player.tap("Guide")
        self.assertEqual(lit, ["Rooms", "MiniMap", "Floor", "Monsters", "Items"])
        go(player, "E")
        player.restart()
        self.assertFalse(player.enter().sees("Guide"))


if __name__ == "__main__":
    unittest.main()
