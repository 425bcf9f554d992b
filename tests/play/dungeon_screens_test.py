"""Every screen of a run, at its emptiest and its fullest, on the shortest and the tallest phone."""

import unittest

from play.base import VETERAN
from play.player import SIZES, PlayTest
from play.runs import *

HUGE = 999_999_999


def deep_run(kind=NORMAL, **rooms):
    """Thirty monsters, every artifact and the longest numbers."""
    stats = dict.fromkeys(("maxhp", "atk", "def", "pow", "spd"), HUGE)
    return {
        **VETERAN, **run(kind, floor=1234, **rooms), **roster(30, 999_999, hp=HUGE // 2, **stats),
        "UseOperatorNumber": 0, "FloorElement": 4, "Dungeon_Stamina": 3, "Dungeon_MAXStamina": 100,
        "BattleCount": 99_999, "FormulationCount": 9999, "UserItem_0": 999,
        **{f"UserItem_{item}": 1 for item in range(3, 33)},
        **{f"UnlockTactincs_{tactic}": 1 for tactic in range(1, 20)},
        **{f"AutoBattleSetting_{place}": tactic for place, tactic in enumerate((5, 12, 19))},
    }


class DungeonScreensTest(PlayTest):
    def each_size(self, save, **options):
        for size in SIZES:
            yield self.player(save, size=size, **options).enter()

    def test_map_and_its_rooms(self):
        save = run(floor=7, NW=BATTLE, N=CHEST, NE=WALL, W=REST, E=SUMMON, SW=LIBRARY, S=BOSS, SE=FUSION)
        for player in self.each_size(save | {"SortieMonster_1": NONE}):
            player.audit("map")
            player.tap("Status/Floor")
            player.audit("floor")
            player.tap("FloorInfo/Close", "Stamina/Meat")
            player.audit("meat")
            player.tap("UseItem/No", "Menu/Items")
            for page in range(5):
                player.audit(f"items{page}")
                player.swipe("left")
            player.tap("TopBar/Back", "Menu/Monsters", "Slot0")
            for item in ("Heal", "LevelUp"):
                player.tap(f"Detail/{item}")
                player.audit(f"use-{item}")
                player.tap("UseItem/No")
            player.tap("Detail/Close", "TopBar/Back", "Rooms/SW")
            player.audit("library")
            player.tap("Notes/0")
            player.audit("note")
            player.tap("Note/Close", "Rooms/NE", "Rooms/N")
            player.audit("chest")
            player.tap("TopBar/Back")
            player.audit("map-held")
            player.tap("Rooms/Here", "Offers/2/Action", "Message", "Rooms/W")
            player.audit("party")
            player.tap("TopBar/Back", "Menu/GiveUp")
            player.audit("give-up")
            player.tap("GiveUpCheck/Yes", wait=2.5)
            player.audit("result")
            player.tap("Result/Inherit")
            player.audit("inheritance")
            player.tap("Inheritance/Monsters/Slot1")
            player.audit("keep-slots")
            screen = player.screen()
            (x, _, width, _), (list_x, _, list_width, _) = (
                screen.find(name)["rect"] for name in ("KeepSlots/List/Slot0", "KeepSlots/List"))
            self.assertAlmostEqual(x + width / 2, list_x + list_width / 2, delta=1)  # the only one
            player.tap("KeepSlots/List/Slot0", "KeepCheck/Yes", "Message")
            player.audit("inherited")

    def test_a_deep_run(self):
        place_widths = {}
        for player in self.each_size(deep_run(EXTRA, N=TEMPLE, NE=BOSS, S=ALCHEMY, W=EVENT)):
            player.audit("deep-map")
            player.tap("Status/Floor")
            player.audit("deep-floor")
            player.tap("FloorInfo/Close", "Rooms/N")
            player.audit("temple")
            player.tap("Offers/1/Action")
            player.audit("rune")
            player.tap("TopBar/Back", "Offers/0/Action", "Message", "Rooms/E")
            player.audit("deep-party")
            screen = player.screen()
            place_widths[player.size] = screen.find("Party/0/Monster")["rect"][2]
            # A full reserve shows its first row whole, down to the foot of its cards.
            (_, y, _, _), (_, list_y, _, _) = (
                screen.find(name)["rect"] for name in ("Sortie/Monsters/Slot3", "Sortie/Monsters"))
            self.assertGreaterEqual(y, list_y, player.size)
            player.tap("Party/1/Tactic")
            player.audit("tactics")
            player.restart()
            give_up(player.enter())
            player.wait(2)
            player.audit("deep-result")
            player.tap("Result/Inherit")
            player.audit("deep-inheritance")
            player.tap("Inheritance/Monsters/Slot29")
            player.audit("deep-keep-slots")
            player.tap("KeepSlots/List/Slot14")
            player.audit("keep-check")
        # The party's places take a share of a taller screen's room, and the reserve keeps the rest.
        self.assertGreater(place_widths["900x2000"], place_widths["900x1400"])

    def test_a_short_reserve_stands_in_the_middle_of_its_room(self):
        for count, shown in ((3, "Sortie/Monsters/Empty"), (4, "Sortie/Monsters/Slot3")):
            for player in self.each_size(run(N=BATTLE) | roster(count)):
                with self.subTest(count=count, size=player.size):
                    go(player, "N")
                    screen = player.screen()
                    (_, y, _, height), (_, room_y, _, room_height) = (
                        screen.find(name)["rect"] for name in (shown, "Sortie/Monsters"))
                    self.assertAlmostEqual(y + height / 2, room_y + room_height / 2, delta=1)
                    player.audit(f"reserve-{count - 3}")
                    player.quit()

    def test_the_longest_names_fit_the_party_s_places(self):
        save = run(N=BATTLE) | roster(4)
        for slot, kind in enumerate((52, 78, 92, 1041)):  # names of nine characters
            save |= monster(slot, kind)
        for player in self.each_size(save):
            go(player, "N")
            player.audit("sortie-long-names")

    def test_recruits(self):
        for name, save in (("recruits", run(here=BATTLE)), ("recruits-full", deep_run(here=BATTLE))):
            for player in self.each_size(save | recruits(40, 227, 131)):
                player.audit(name)

    def test_timed_runs(self):
        save = run(TIME_ATTACK, floor=24, here=BOSS) | {
            "Dungeon_Mode": 2, "time": 1234.567, "UserDia": HUGE, "Dungeon_Stamina": 0,
            "Dungeon_CanMoveFlag": 99, **roster(15)}
        for player in self.each_size(save):
            player.audit("arrival")
            player.tap("FloorInfo/Close")
            player.audit("timed-map")
        for player in self.each_size(save | {"Dungeon_Floor": 25}):
            player.wait(2.5)
            player.audit("cleared")
        for player in self.each_size(run(SURVIVAL, floor=100) | {"UM_hp_1": 0}):
            player.wait(2.5)
            player.audit("too-few")
        for player in self.each_size(run(RUSH, N=WALL, NW=WALL, NE=WALL, E=BATTLE, SE=REST, S=WALL, SW=WALL)):
            player.audit("rush-map")

    def test_every_encounter(self):
        seen = set()
        for seed in range(100):
            player = self.player(run(E=EVENT), seed=seed, size=SIZES[0]).enter()
            go(player, "E")
            picture = player.sprite("Event/Picture").replace("/", "")
            if picture not in seen:
                seen.add(picture)
                player.audit(f"event-{picture}")
                player.tap("Event/Yes")
                player.audit(f"outcome-{picture}")
            player.quit()
            if len(seen) == 8:
                return
        self.fail(f"met only {seen}")


if __name__ == "__main__":
    unittest.main()
