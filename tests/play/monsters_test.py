"""The monster screens of a run: details, DNA, discarding, fusion, alchemy and crystals."""

import unittest

from play.player import SIZES, PlayTest
from play.runs import ALCHEMY, BATTLE, FUSION, NONE, SUMMON, go, monster, recruits, roster, run

SWORD, AXE, FIRE_BEAST, BLACK_CAT, CAT_AND_WITCH = 0, 1, 75, 86, 1041
HP_TRADE_OFF, ATK_60, DEF_60, POW_TRADE_OFF_5, ALL_30 = 25, 9, 14, 44, 54


def crystals(count, effects=(0, 19)):
    save = {"UAM_Count": count}
    for slot in range(count):
        save[f"UAM_Type_{slot}"] = slot
        for place, effect in enumerate([*effects, *[NONE] * 11][:11]):
            save |= {f"UAM_skill_{place}_{slot}": effect, f"UAM_skill_{place}_amount{slot}": 12}
    return save


def kinds(player):
    return [player.get(f"UM_id_{slot}") for slot in range(player.get("UM_Count"))]


def choose_parents(player, first, second):
    player.tap("Parent0/Add", f"Slot{first}", "Parent1/Add", f"Slot{second}")


def start(player):
    player.tap("Fusion/Start", wait=0.1)
    player.wait_until(lambda: not player.sees("Reveal"), step=0.1)


class MonstersTest(PlayTest):
    def enter(self, save, *taps, **options):
        player = self.player(save, **options).enter()
        player.tap(*taps)
        return player

    def assertMessage(self, player, words):
        self.assertIn(words, player.text("Message/Text"))
        player.tap("Message")


class RosterTest(MonstersTest):
    def test_a_short_roster_takes_the_largest_cards_that_fit_the_screen_and_stands_in_its_middle(self):
        # Three abreast is the least; two abreast as wide as fits, up to the whole width.
        for count, size, across, least_width in [(5, "900x1400", 3, 270), (5, "900x1600", 2, 330),
                                                 (5, "900x2000", 2, 410), (4, "900x1400", 2, 410),
                                                 (15, "900x2000", 3, 270)]:
            with self.subTest(count=count, size=size):
                player = self.enter(run() | roster(count), "Menu/Monsters", size=size)
                screen = player.screen()
                list_x, list_y, list_width, list_height = screen.find("Roster/List")["rect"]
                cards = [screen.find(f"Roster/List/Slot{slot}")["rect"] for slot in range(count)]
                self.assertEqual(sum(card[1] == cards[0][1] for card in cards), across)
                self.assertGreater(cards[0][2], least_width)
                self.assertTrue(all(screen.find(f"Roster/List/Slot{slot}").get("tappable")
                                    for slot in range(min(count, 6))))
                if count < 15:
                    # The last row under the middle of the others, and the cards in the list's middle.
                    middle = list_x + list_width / 2
                    last = [card for card in cards if card[1] == cards[-1][1]]
                    self.assertAlmostEqual((last[0][0] + last[-1][0] + last[-1][2]) / 2, middle, delta=1)
                    above = list_y + list_height - (cards[0][1] + cards[0][3])
                    self.assertAlmostEqual(above, cards[-1][1] - list_y, delta=1)
                player.audit(f"roster-{count}")
                player.quit()


class DetailTest(MonstersTest):
    def test_swipes_and_arrows_wrap_round_the_roster(self):
        player = self.enter(run() | roster(4), "Menu/Monsters", "Slot0")
        pictures = []
        for step in (lambda: player.swipe("right"), lambda: player.tap("Detail/Previous"),
                     lambda: player.swipe("left"), lambda: player.tap("Detail/Next")):
            step()
            pictures.append(player.sprite("Detail/Picture"))
        self.assertEqual(pictures, [f"MonsterImage/{kind}" for kind in (27, 18, 27, 0)])

    def test_a_skill_row_opens_its_own_skill(self):
        save = run() | monster(0, SWORD, SkillCount=2, skill_1=80, skill_2=5)
        player = self.enter(save, "Menu/Monsters", "Slot0")
        self.assertFalse(player.sees("Status/Skill2"))
        player.tap("Status/Skill1")
        self.assertEqual(player.sprite("SkillInfo/Picture"), "SkillIcon/080")
        self.assertEqual(player.text("SkillInfo/Uses"), "自動")

    def test_deleting_a_dna_drops_the_totals_and_leaves_the_stats(self):
        save = run() | monster(0, SWORD, dna_2=HP_TRADE_OFF, dna_16=ATK_60, AddRank_atk=9,
                               bonus_maxhp=39, bonus_atk=39)
        player = self.enter(save, "Menu/Monsters", "Slot0")
        stats = player.text("Status/Stats")
        player.tap("Detail/Page")

        def line(name):
            return player.text(f"DNA/{name}").split("\n")[:2]

        self.assertEqual(line("Rank"), ["C", "XXX"])
        self.assertEqual(line("Bonus"), ["+39", "+3"])
        self.assertEqual(line("Total"), ["+20 %", "-8 %"])
        self.assertFalse(player.can_tap("DNA/Place0"))

        player.tap("DNA/Place2")
        self.assertEqual(player.text("DNACheck/Text"), "HP+28% ALL-8%を削除しますか?")
        player.tap("DNACheck/Yes")
        self.assertEqual(line("Total"), ["+0 %", "+0 %"])
        self.assertEqual(player.get("UM_dna_2_0"), NONE)
        player.tap("Detail/Page")
        self.assertEqual(player.text("Status/Stats"), stats)

    def test_discarding_stops_at_three(self):
        player = self.enter(run() | roster(4), "Menu/Monsters", "Slot1", "Discard", "DiscardCheck/Yes")
        self.assertMessage(player, "破棄されました")
        self.assertEqual(player.text("Roster/Title"), "モンスター所持数3/15")
        self.assertEqual(player.get("SortieMonster_0"), NONE)

        player.tap("Slot1", "Discard", "DiscardCheck/Yes")
        self.assertMessage(player, "3体以下")
        player.tap("DiscardCheck/No", "Detail/Close")
        self.assertEqual(kinds(player), [0, 18, 27])

    def test_a_recruit_can_be_looked_at_and_not_changed(self):
        save = run(here=BATTLE) | recruits(5, 6, 7) | {"EM_dna_0_2": ATK_60}
        player = self.enter(save, "Recruits/2/DNA")
        self.assertEqual(player.text("DNA/Place0"), "ATK+60%")
        self.assertFalse(player.can_tap("DNA/Place0") or player.sees("Discard"))
        player.swipe("left")
        self.assertEqual(player.sprite("Detail/Picture"), "MonsterImage/5")

    def test_the_roster_behind_a_recruit_offer_keeps_its_own_swipe_and_dims_its_items(self):
        player = self.enter(run(here=BATTLE) | recruits(5, 6, 7), "Recruits/Monsters", "Slot0")
        player.swipe("left")
        self.assertEqual(player.sprite("Detail/Picture"), "MonsterImage/9")
        self.assertEqual([player.can_tap(name) for name in ("Heal", "LevelUp", "Discard")], [False, False, True])

    def test_a_summon_is_revealed_behind_a_guard(self):
        player = self.enter(run(N=SUMMON))
        player.tap("Rooms/N", wait=0.1)
        self.assertEqual(player.screen().tappable(), ["Reveal"])
        player.wait_until("Reveal/Prize", step=0.05)
        prize, mark = player.sprite("Prize/Picture"), player.sprite("Prize/Element")
        player.audit("reveal-summon")
        player.wait(1)
        kind = kinds(player)[3]
        self.assertEqual(prize, f"MonsterImage/{kind}")
        element = player.send("catalogue")["tables"]["MonsterElement"][str(kind)]
        self.assertEqual(mark, f"Element/{element}")
        self.assertEqual(player.sprite("Detail/Picture"), prize)
        self.assertFalse(player.sees("Discard"))

    def test_one_tap_skips_a_reveal_to_the_view_that_it_ends_on(self):
        player = self.enter(run(N=SUMMON))
        player.tap("Rooms/N", wait=0.1)
        player.tap("Reveal", wait=0.1)
        self.assertFalse(player.sees("Reveal"))
        self.assertEqual(player.sprite("Detail/Picture"), f"MonsterImage/{kinds(player)[3]}")


class FusionTest(MonstersTest):
    def test_a_special_pair_is_saved_at_once_and_cannot_be_started_twice(self):
        player = self.enter(run(here=FUSION) | roster(5) | monster(3, BLACK_CAT), "Rooms/Here")
        player.tap("Parent0/Add", "Slot3")
        self.assertFalse(player.sees("Fusion/Start"))
        player.tap("Parent1/Add")
        self.assertFalse(player.can_tap("Slot3"))
        player.tap("Slot0")
        player.tap("Fusion/Start", wait=0.1)
        player.wait_until("Reveal/Prize", step=0.05)
        self.assertEqual(player.text("Prize/Badge"), "配合限定")
        player.wait_until(lambda: not player.sees("Reveal"), step=0.1)
        self.assertTrue(player.sees("Detail/FusionOnly"))

        # The parents' cards are still there for a moment, and must be harmless.
        player.tap("Detail/Close", "Parent0/Card/Info", wait=0.2)
        self.assertFalse(player.sees("Fusion/Start") or player.sees("Detail"))
        player.tap("Parent0/Card", "Slot1", wait=0.1)
        player.wait(3)
        self.assertTrue(player.sees("Parent0/Card") and player.sees("Parent1/Add"))

        player.restart()
        self.assertEqual(kinds(player), [9, 18, 36, 1023])
        self.assertEqual([player.get("UserMission_29"), player.get("FormulationCount")], [1, 1])

    def test_the_lock_keeps_a_kind_and_a_chosen_skill(self):
        save = run(here=FUSION) | roster(4) | monster(1, AXE, SkillCount=3, skill_1=20, skill_2=30)
        player = self.enter(save, "Rooms/Here", "Parent1/Lock")
        self.assertEqual(player.text("LockedSkill/Name"), "指定なし")
        choose_parents(player, 2, 1)
        shown = [player.sprite("LockedSkill/Picture")]
        for arrow in ("Next", "Next", "Previous"):
            player.tap(f"LockedSkill/{arrow}")
            shown.append(player.sprite("LockedSkill/Picture"))
        self.assertEqual([sprite[-3:] for sprite in shown], ["020", "030", "999", "030"])
        start(player)
        self.assertEqual([player.get(f"UM_skill_{place}_2") for place in range(3)], [AXE, 30, 18])

    def test_a_lock_outlasts_a_fusion_room_and_not_an_alchemy_room(self):
        save = run(here=FUSION, N=FUSION, E=ALCHEMY) | roster(4)
        player = self.enter(save, "Rooms/Here", "Parent0/Lock", "Back", "Rooms/N", "Rooms/Here")
        self.assertFalse(player.sees("Locked"))
        player.tap("Parent0/Add", "Slot0")
        self.assertTrue(player.sees("Parent0/Locked"))

        player.tap("Back", "Rooms/SE", "Rooms/Here")
        self.assertFalse(player.sees("Lock") or player.sees("Card"))
        player.tap("Back", "Rooms/W", "Rooms/Here", "Parent0/Add", "Slot0")
        self.assertFalse(player.sees("Locked"))

    def test_a_discard_empties_the_places(self):
        player = self.enter(run(here=FUSION) | roster(5), "Rooms/Here")
        choose_parents(player, 3, 4)
        player.tap("Back", "Menu/Monsters", "Slot0", "Discard", "DiscardCheck/Yes", "Message", "Back")
        go(player, "Here")
        self.assertFalse(player.sees("Card") or player.sees("Fusion/Start"))


class CrystalTest(MonstersTest):
    def test_alchemy_from_the_preview_to_the_crystal(self):
        save = run(floor=30, here=ALCHEMY) | roster(5) | monster(1, AXE, dna_0=ATK_60)
        player = self.enter(save | monster(4, FIRE_BEAST), "Rooms/Here", "Predict")
        self.assertMessage(player, "2体セットされていません")
        choose_parents(player, 4, 1)
        player.tap("Predict")
        self.assertEqual(player.text("Effect0"), "STATUS 上昇【ATK】   MIN 2    MAX 11   100%")
        self.assertFalse(player.sees("Discard") or player.can_tap("Effect0"))
        player.tap("CrystalInfo/Close")

        start(player)
        self.assertEqual(player.text("CrystalInfo/Title"), "炎の錬金結晶")
        player.tap("Effect1")
        self.assertEqual(player.text("SupportSkillInfo/Title"), "属性強化【炎】")
        player.tap("SupportSkillInfo/Close", "CrystalInfo/Close", "Back", "Rooms/N")
        player.restart()
        self.assertEqual([kinds(player), player.get("UAM_Count")], [[0, 18, 27], 1])

    def test_the_preview_lists_every_effect_that_the_alchemy_can_place(self):
        # Five sure effects, cover at 40 %, two elements, two families and both kinds of uses.
        sturdy = monster(3, 113, dna_0=ALL_30, **{f"dna_{place}": DEF_60 for place in range(1, 6)})
        save = run(floor=30, here=ALCHEMY) | roster(5) | sturdy | monster(4, 224)
        for size in (SIZES[0], SIZES[2]):
            player = self.enter(save, "Rooms/Here", size=size)
            choose_parents(player, 3, 4)
            player.tap("Predict")
            self.assertEqual(len(player.screen().all("Text")), 12)
            self.assertTrue(player.text("Effect11").startswith("追加スキルSP増加"))
            player.audit("predict-twelve")

    def test_choosing_and_discarding_crystals(self):
        player = self.enter(run(floor=30) | crystals(3), "Menu/Crystals", "Crystal2/Set")
        self.assertEqual(player.get("SortieUAM"), 2)
        self.assertTrue(player.sees("Crystal2/InUse"))
        player.tap("Crystal0/Info", "CrystalInfo/Discard")
        self.assertEqual(player.text("Crystals/Count"), "CRYSTAL所持数  2 /  6 ")
        self.assertEqual(player.sprite("Crystal0/Picture"), "Crystal/1")
        self.assertEqual(player.get("SortieUAM"), NONE)


class LooksTest(MonstersTest):
    def crowded(self, room):
        """A full roster, led by two monsters with the most of everything."""
        save = run(floor=30, here=room) | roster(30) | crystals(6, range(11))
        save |= {"UseOperatorNumber": 0, "UserItem_4": 1, "UserItem_5": 1}
        for slot, kind in enumerate((CAT_AND_WITCH, 1029)):
            save |= monster(
                slot, kind, 999_999_999, SkillCount=5, bonus_maxhp=9999, bonus_pow=99999, AddRank_pow=9,
                **{stat: 999_999_999 for stat in ("hp", "maxhp", "atk", "def", "pow", "spd")},
                **{f"skill_{place}": 1001 + 9 * place for place in range(1, 5)},
                **{f"dna_{place}": POW_TRADE_OFF_5 for place in range(16)})
        return save

    def tour(self, player, *stops):
        for title, *taps in stops:
            player.tap(*taps)
            player.audit(title)

    def test_every_screen_fits(self):
        for size in SIZES:
            self.tour(
                self.enter(self.crowded(FUSION), size=size),
                ("roster", "Menu/Monsters"),
                ("detail", "Slot0"),
                ("skill", "Status/Skill4"),
                ("dna", "SkillInfo/Close", "Detail/Page"),
                ("dna-check", "DNA/Place15"),
                ("discard-check", "DNACheck/No", "Discard"),
                ("fusion-empty", "DiscardCheck/No", "Detail/Close", "Back", "Rooms/Here"),
                ("parents", "Parent0/Add", "Slot0", "Parent1/Add"),
                ("fusion", "Slot1", "Parent1/Lock"),
                ("reveal", "Fusion/Start"))
            self.tour(
                self.enter(self.crowded(ALCHEMY), size=size),
                ("crystals", "Menu/Crystals", "Crystal1/Set"),
                ("crystal", "Crystal5/Info"),
                ("effect", "Effect9"),
                ("alchemy", "SupportSkillInfo/Close", "CrystalInfo/Close", "Crystals/Close",
                 "Rooms/Here", "Parent0/Add", "Slot0", "Parent1/Add", "Slot1"),
                ("predict", "Predict"))
            self.tour(
                self.enter(run(floor=30) | crystals(1, ()), size=size),
                ("crystal-blank", "Menu/Crystals", "Crystal0/Info"),
                ("crystals-empty", "CrystalInfo/Discard"),
                ("detail-plain", "Crystals/Close", "Menu/Monsters", "Slot0"),
                ("dna-empty", "Detail/Page"))

    def test_a_monkey_finds_no_crash_or_dead_end(self):
        for seed, room in enumerate((FUSION, ALCHEMY) * 3):
            self.enter(self.crowded(room) | crystals(2), "Rooms/Here", seed=seed).monkey(400)


if __name__ == "__main__":
    unittest.main()
