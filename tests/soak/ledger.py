"""What must hold in every commit, judged from the stored keys alone.

The prices and formulas are written out again here on purpose: a rule that asked the game for them
could not catch the game out.
"""

import re
from collections import Counter
from datetime import datetime, timedelta

from play.runs import CHEST, EVENT, EXTRA, NONE, NORMAL, SURVIVAL

NO_RUN, DUNGEON, ARENA = 0, 1, 100  # FirstDungeonFlag
REWARDED, TUTORIAL_MISSION = 2, "UserMission_0"
MEAT, POTION, SEED, CONTAINER, BAG = (f"UserItem_{item}" for item in (0, 1, 2, 4, 5))
ARTIFACTS = [f"UserItem_{item}" for item in range(3, 33)]
ARENA_FEE, ARENA_PRIZE, VIDEO_PRIZE, VIDEO_REST = 500, 150, 1000, timedelta(minutes=29)

# What one step up in a key costs. A summon has two prices.
PRICES = {"Unlock_Operator": (5000,), "Unlock_Item": (2000,), "UnlockTactincs": (15000,),
          "Unlock_Monster": (200, 500), "IM_Unlock": (5000,), "IM_CanCountUnlock": (20000,),
          "arenaadddeck1": (73000,), "arenaaddicon1": (73000,)}

ONLY_RISES = re.compile("|".join([*PRICES, "UserMission", r"Dungeon\d_\w*HighScore", "UnlockTacticsFlag",
                                  "TutorialStep", "Tutorial_2Step"]))
BEST_TIME = re.compile(r"\w*TimeHighScore\w*")
KEPT_MONSTER = re.compile(r"IM_(id|level|skill|bonus)\w*", re.IGNORECASE)


def stem(key):
    return re.sub(r"_\d+$", "", key)


def kept_slot(key):
    """The slot of a kept monster's key: the first slot's are in capitals, the others end in theirs."""
    return int(key.rsplit("_", 1)[1]) if re.match(r"IM_([a-z]|SkillCount_)", key) else 0


class Save(dict):
    """The stored keys. As in the game, an absent one reads as 0."""

    def __missing__(self, key):
        return 0

    def is_unsettled(self):
        """Whether a dungeon run is in progress that has not been paid for."""
        return self["FirstDungeonFlag"] == DUNGEON and bool(self["LoseFlag"] or not self["InheritanceFlag"])

    def holds_kept(self, slot):
        """As the game reads a slot: with a level, a kind or skills it holds a monster."""
        names = ("LEVEL", "ID", "SkillCount") if slot == 0 else ("level", "id", "SkillCount")
        return any(self[f"IM_{name}" if slot == 0 else f"IM_{name}_{slot}"] for name in names)

    def room(self):
        return self[f"Dungeon_Map_{self['Dungeon_Position']}"]

    def run_reward(self, kind):
        """What a run of `kind` pays, as far as it went."""
        score = (100 * self["Dungeon_Floor"] + 10 * self["BattleCount"] + 20 * self["FormulationCount"]
                 + 20 * sum(self[item] == 1 for item in ARTIFACTS))
        return min(score * {NORMAL: 2, SURVIVAL: 3, EXTRA: 3}.get(kind, 1) // 10, 5000)

    def kept_roster(self):
        """The roster slot of each monster that the run has kept."""
        return [int(slot) for slot in (self["IM_RosterSlot_savedata"] or "999,999,999").split(",")]

    def arena_results(self):
        return [int(result) for result in (self["ArenaBattleResult_savedata"] or "0").split(",")]

    def last_video(self):
        parts = [self[f"Ad_{part}"] for part in ("year", "month", "day", "hour", "minute", "second")]
        return datetime(*parts) if parts[0] > 2000 else datetime.min


class Commit:
    """One commit under audit, which fails with an AssertionError. `deeds` counts what it did."""

    def __init__(self, before, changes, scenes, mission_rewards, piled_up=False, run_forgotten=False):
        """`scenes` are those that the frames since the last commit ended in, in turn: while writes
        fail, one commit holds what several scenes did. `piled_up` says it is such a commit, made
        after one that failed, whose several steps cannot be told apart. `run_forgotten` says that
        a restart lost an arena run with the commits that could not be written, though the service
        saw it: the service's rating then holds that run's change too, until the next is begun."""
        self.old, self.new, self.scenes = before, Save(before | changes), scenes
        self.piled_up, self.run_forgotten = piled_up, run_forgotten
        self.changed = [key for key, value in changes.items() if value != before[key]]
        self.mission_rewards = mission_rewards
        self.deeds = Counter()

    def audit(self):
        self.nothing_earned_is_lost()
        self.every_dia_is_accounted_for()
        self.monsters_are_kept_one_by_one()
        runs = self.old["FirstDungeonFlag"], self.new["FirstDungeonFlag"]
        if runs[1] == DUNGEON:
            self.the_roster_holds_together()
        if runs == (DUNGEON, DUNGEON):
            self.the_run_gives_nothing_twice()
            self.supplies_are_not_used_in_vain()
        if runs == (ARENA, ARENA) and not self.ends_and_begins_arena_runs():
            self.no_arena_battle_is_fought_again()
        return self.deeds

    def require(self, holds, complaint):
        if not holds:
            changes = [f"{key}: {self.old[key]!r} -> {self.new[key]!r}" for key in self.changed
                       if not re.search("dna|skill|bonus|AddRank|Dungeon_Map", key, re.IGNORECASE)]
            raise AssertionError(f"{complaint}, in {', '.join(self.scenes)}, by the commit of {changes}")

    def ends_and_begins_arena_runs(self):
        """Whether a piled-up commit holds the end of an arena run and the beginning of the next."""
        old, new = self.old, self.new
        return (self.piled_up and old["FirstDungeonFlag"] == ARENA == new["FirstDungeonFlag"]
                and bool(old["ArenaRunID"]) and old["ArenaRunID"] != new["ArenaRunID"])

    def rise(self, key):
        return self.new[key] - self.old[key]

    def touches(self, *prefixes):
        return any(key.startswith(prefixes) for key in self.changed)

    def nothing_earned_is_lost(self):
        for key in self.changed:
            if ONLY_RISES.fullmatch(stem(key)):
                self.require(self.rise(key) > 0, f"{key} was lost")
            elif BEST_TIME.fullmatch(key) and self.old[key]:
                self.require(0 < self.new[key] < self.old[key], f"{key} was lost")

    def every_dia_is_accounted_for(self):
        totals = {0}
        for deed, amounts in self.dealings():
            self.deeds[deed] += 1
            totals = {total + amount for total in totals for amount in amounts}
        self.require(self.new["UserDia"] >= 0 and self.rise("UserDia") in totals,
                     f"the Dia should have changed by {totals}, not by {self.rise('UserDia')}")

    def dealings(self):
        """Each thing in the commit that costs or pays, with the amounts that would be right."""
        old, new = self.old, self.new
        for key in self.changed:
            if prices := PRICES.get(stem(key)):
                yield "purchase", [-price * self.rise(key) for price in prices]
            elif stem(key) == "UserMission" and new[key] == REWARDED:
                reward = self.mission_rewards[key.split("_")[1]]
                if key != TUTORIAL_MISSION or old[key]:
                    yield "mission", [reward]
                elif self.piled_up:  # passed by, or achieved by a skip and then claimed
                    yield "mission", [0, reward]
                # Otherwise a tutorial passed by pays nothing.
        # A stamp moved back follows a clock that was set back, and pays nothing.
        if self.touches("Ad_") and new.last_video() > old.last_video():
            self.require(new.last_video() - old.last_video() >= VIDEO_REST, "a video paid too soon")
            yield "video", [VIDEO_PRIZE]
        # A run that is abandoned on the title screen pays nothing.
        if old.is_unsettled() and not new.is_unsettled() and "Dungeon" in self.scenes:
            # Settled in the dungeon, unless a commit that waited for its retry also holds the
            # title's abandoning of it.
            yield "run settled", [new.run_reward(old["Dungeon_Type"])] + [0] * (self.scenes != ["Dungeon"])
        # The next run's beginning stores its rating and results over those of the run that ended.
        another = self.ends_and_begins_arena_runs()
        if old["FirstDungeonFlag"] == ARENA != new["FirstDungeonFlag"] or another:
            if not (another or self.run_forgotten):
                self.require(self.rise("ArenaRating") == new["ArenaRateChangeAmount"], "the rating is wrong")
            yield "arena prize", [ARENA_PRIZE * (old if another else new).arena_results().count(1)]
        if old["FirstDungeonFlag"] != ARENA == new["FirstDungeonFlag"] or another:
            yield "arena fee", [-ARENA_FEE]

    def monsters_are_kept_one_by_one(self):
        # A slot that holds no monster before or after keeps nothing, whatever its places read.
        slots = {kept_slot(key) for key in self.changed if KEPT_MONSTER.fullmatch(key)}
        if any(save.holds_kept(slot) for slot in slots for save in (self.old, self.new)):
            self.require(self.rise("IM_Count") > 0, "a kept monster changed unasked")
            self.require(self.new["IM_Count"] <= self.new["IM_CanCountUnlock"] + 1, "too many were kept")
            self.deeds["monster kept"] += 1
        if self.rise("IM_Count") > 0:
            kept = self.new.kept_roster()[:self.new["IM_Count"]]
            self.require(NONE not in kept and len(set(kept)) == len(kept), f"roster slots {kept} were kept")
        elif "IM_RosterSlot_savedata" in self.changed:  # only a new run forgets them
            self.require(self.new["IM_Count"] == 0 and set(self.new.kept_roster()) == {NONE},
                         "the monsters kept changed unasked")

    def the_roster_holds_together(self):
        new, count = self.new, self.new["UM_Count"]
        mortal = new["Dungeon_Type"] == SURVIVAL
        room = 15 + 5 * (bool(new[CONTAINER]) + bool(new[BAG]) + (new["UseOperatorNumber"] == 0))
        self.require((1 if mortal else 3) <= count <= room, f"a roster of {count}")
        party = [slot for place in range(3) if (slot := new[f"SortieMonster_{place}"]) != NONE]
        self.require(len(set(party)) == len(party) and all(slot < count for slot in party),
                     f"a party of {party} from {count}")
        for slot in range(count):
            self.require(new[f"UM_hp_{slot}"] >= (0 if mortal else 1), f"monster {slot} is dead")
        self.require(new["SortieUAM"] == NONE or new["SortieUAM"] < new["UAM_Count"], "no such crystal")
        self.require(new[POTION] >= 0 and new[SEED] >= 0, "supplies in debt")
        self.require(all(new[item] in (0, 1) for item in ARTIFACTS), "an artifact is held twice")

    def the_run_gives_nothing_twice(self):
        """What a room gives is saved together with the room's being spent."""
        old, new = self.old, self.new
        self.require(old.is_unsettled() or not new.is_unsettled(), "a paid run came back to life")
        self.require(self.rise("Dungeon_Floor") in (0, 1), "a floor was skipped or lost")
        self.require(self.rise("time") >= 0, "a timed run's clock went back")
        self.deeds["floor climbed"] += self.rise("Dungeon_Floor")
        self.deeds["battle"] += self.rise("BattleCount")
        moved = self.touches("Dungeon_Position", "Dungeon_Floor")
        spent = self.touches("Dungeon_RoomStatus", "Dungeon_Floor")
        at_event = EVENT in (old.room(), new.room())  # its room is spent before it is answered
        if self.rise("UM_Count") > 0:
            self.require(spent or moved or at_event, "a monster came from nowhere")
            # A commit that piled up after a failed write may hold several rooms, each with its own.
            rooms = sum(key.startswith("Dungeon_RoomStatus") for key in self.changed) if self.piled_up else 0
            self.require(self.rise("UM_Count") <= 1 + moved + rooms, "monsters came in twos")
            self.deeds["monster gained"] += 1
        if any(self.rise(key) > 0 for key in self.changed if key.startswith("UserItem_")):
            self.require(spent or at_event, "an item came from nowhere")
            self.deeds["item gained"] += 1
        if self.rise("FormulationCount") > 0 or self.rise("UAM_Count") > 0:
            self.require(self.touches("UM_"), "the parents outlived their child")
            self.deeds["fusion" if self.rise("FormulationCount") else "alchemy"] += 1
        here = old["Dungeon_Position"]
        if old.room() == CHEST and self.rise(f"Dungeon_RoomStatus_{here}") > 0 and not moved:
            # A supply that is used and found again between two commits leaves no trace.
            offers = {f"UserItem_{old[f'ChestItem_{offer}']}" for offer in range(3)}
            self.require(offers & {MEAT, POTION, SEED, *self.changed}, "a chest gave nothing")

    def supplies_are_not_used_in_vain(self):
        if self.rise(SEED) < 0:
            self.require(self.touches("UM_level", "UM_Count"), "a seed gave no levels")
        if self.rise(MEAT) < 0 and not self.touches("Dungeon_Position", "Dungeon_Stamina"):
            self.require(self.new["Dungeon_Stamina"] == self.new["Dungeon_MAXStamina"], "meat did not feed")

    def no_arena_battle_is_fought_again(self):
        step = self.old["ArenaBattleStep"]
        self.require(self.rise("ArenaBattleStep") in (0, 1) and
                     self.old.arena_results()[:step] == self.new.arena_results()[:step],
                     "an arena result was undone")
        self.deeds["arena battle"] += self.rise("ArenaBattleStep")
