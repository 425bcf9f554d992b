"""The soak's ledger passes honest commits, and catches each kind of fraud."""

import unittest

from play.runs import CHEST, NONE, START, run
from soak.ledger import Commit, Save

BASE = {"UserDia": 9000, "UserMission_7": 1, "Unlock_Item_5": 1}
RUN = run(floor=5, here=CHEST) | {f"ChestItem_{offer}": 9 + offer for offer in range(3)}
PAID_RUN = RUN | {"InheritanceFlag": 1, "UserDia": 100}
KEEPING = PAID_RUN | {"IM_CanCountUnlock": 1, "IM_Count": 1, "IM_RosterSlot_savedata": "2,999,999"}
ARENA_RUN = {"FirstDungeonFlag": 100, "ArenaBattleStep": 2, "ArenaBattleResult_savedata": "1,2,0,0,0"}

# Commits in two halves, neither of which may be saved without the other.
DEALS = [
    (BASE, {"UserDia": 4000}, {"Unlock_Operator_2": 1}),
    (BASE, {"UserDia": 9300}, {"UserMission_7": 2}),
    (BASE, {"UserDia": 8500}, {"FirstDungeonFlag": 100}),
    (BASE, {"UserDia": 10000}, {"Ad_year": 2030, "Ad_month": 1, "Ad_day": 1}),
    (RUN, {"UserDia": 100}, {"InheritanceFlag": 1}),
    (RUN, {"UserItem_9": 1}, {f"Dungeon_RoomStatus_{START}": 1}),
    (ARENA_RUN, {"UserDia": 150}, {"FirstDungeonFlag": 0}),
    (KEEPING, {"IM_Count": 2, "IM_id_4": 9}, {"IM_RosterSlot_savedata": "2,1,999"}),
]

FRAUDS = [
    (BASE, {"Unlock_Item_5": 0}),
    (BASE, {"UserMission_7": 2, "UserDia": 9600}),
    (BASE, {"IM_id_3": 7}),
    (PAID_RUN, {"UserDia": 200, "FirstDungeonFlag": 0}),
    (PAID_RUN, {"InheritanceFlag": 0}),
    (RUN, {"UM_Count": 2, "SortieMonster_2": NONE}),
    (RUN, {"UM_Count": 4, "UM_hp_3": 9}),
    (RUN, {"SortieMonster_2": 3}),
    (RUN, {"SortieMonster_2": 0}),
    (RUN, {"UserItem_2": 0}),
    (ARENA_RUN, {"ArenaBattleResult_savedata": "1,1,0,0,0"}),
    (KEEPING, {"IM_Count": 2, "IM_id_4": 9, "IM_RosterSlot_savedata": "2,2,999"}),
    (KEEPING, {"IM_Count": 2, "IM_id_4": 9}),
    (KEEPING, {"IM_RosterSlot_savedata": "3,999,999"}),
    (RUN | {"time": 30.0}, {"time": 29.0}),
    (BASE | {"TutorialStep": 7}, {"TutorialStep": 5}),
]


def audit(save, changes, piled_up=False, run_forgotten=False):
    Commit(Save(save), changes, ["Dungeon"], {"0": 3500, "7": 300}, piled_up, run_forgotten).audit()


class LedgerTest(unittest.TestCase):
    def test_a_deal_passes_only_whole(self):
        for save, *halves in DEALS:
            audit(save, halves[0] | halves[1])
            for half in halves:
                with self.subTest(half), self.assertRaises(AssertionError):
                    audit(save, half)

    def test_a_slot_that_holds_no_monster_may_store_its_places_as_empty(self):
        audit(BASE, {"IM_SKILL_0": NONE, "IM_skill_4_3": NONE, "IM_dna_16_3": NONE})

    def test_a_tutorial_passed_by_pays_nothing_unless_its_claiming_piled_up_with_it(self):
        passed_by = {"TutorialStep": 13, "UserMission_0": 2}
        audit(BASE, passed_by)
        audit(BASE, passed_by, piled_up=True)
        audit(BASE, passed_by | {"UserDia": 12500}, piled_up=True)
        with self.assertRaises(AssertionError):
            audit(BASE, passed_by | {"UserDia": 12500})

    def test_a_piled_up_commit_may_hold_a_monster_from_each_room_it_spent(self):
        rooms = {f"Dungeon_RoomStatus_{room}": 1 for room in (START, START + 1)} | {"Dungeon_Position": START + 1}
        gained = rooms | {"UM_Count": 6, "UM_hp_3": 9, "UM_hp_4": 9, "UM_hp_5": 9}
        audit(RUN, gained, piled_up=True)
        for changes, piled_up in ((gained, False), (gained | {"UM_Count": 8, "UM_hp_6": 9, "UM_hp_7": 9}, True)):
            with self.subTest(changes["UM_Count"], piled_up=piled_up), self.assertRaises(AssertionError):
                audit(RUN, changes, piled_up)

    def test_a_piled_up_commit_may_end_an_arena_run_and_begin_the_next(self):
        ending = ARENA_RUN | {"ArenaRunID": "a", "UserDia": 1000}
        next_run = {"ArenaRunID": "b", "ArenaBattleStep": 0, "ArenaBattleResult_savedata": "0,0,0,0,0"}
        audit(ending, next_run | {"UserDia": 1000 + 150 - 500}, piled_up=True)
        for dia, piled_up in ((1000 - 500, True), (650, False)):
            with self.subTest(dia=dia, piled_up=piled_up), self.assertRaises(AssertionError):
                audit(ending, next_run | {"UserDia": dia}, piled_up)

    def test_a_run_that_the_save_forgot_may_move_the_rating_of_the_next_to_end(self):
        ending = ARENA_RUN | {"ArenaRunID": "a", "ArenaRating": 1000, "ArenaRateChangeAmount": 43}
        ended = {"FirstDungeonFlag": 0, "ArenaRunID": "", "ArenaRating": 1047, "UserDia": 150}
        audit(ending, ended, run_forgotten=True)
        with self.assertRaises(AssertionError):
            audit(ending, ended)

    def test_frauds_are_caught(self):
        for save, changes in FRAUDS:
            with self.subTest(changes), self.assertRaises(AssertionError):
                audit(save, changes)


if __name__ == "__main__":
    unittest.main()
