"""A new player's first hour, from an empty save and by tapping alone."""

import unittest

from play.base import STARTERS, VETERAN, go_to_party_choice, set_out
from play.battles import fight
from play.player import SETTLE_SECONDS, SIZES, PlayTest
from play.runs import do_battle, give_up, go

# The first two lessons are one speech, with a tap between them that turns the page.
LESSON_LINES = [17 + 1 + 6, 2, 5, 9, 11, 10, 8, 8, 14, 4, 9, 8]
TUTORIAL_REWARD, SUMMON_PRICE = 3500, 200
TO_THE_FIRST_BATTLE = ["Rooms/Here", *(f"Sortie/Monsters/Slot{slot}" for slot in range(3)), "Sortie/Start"]


class Pupil:
    """Does as the goddess says, and counts the lines of her lessons."""

    def __init__(self, player, interruptions=None, committed=False):
        """`interruptions` has the lessons to be killed in, and the taps that lead back to each, or
        a function that makes them. With `committed`, the kill comes after the lesson was saved."""
        self.player, self.heard = player, []
        self.interruptions, self.committed = interruptions or {}, committed

    def take_the_tutorial(self):
        self.depart()
        self.win_and_recruit()
        self.loot_and_fuse()
        self.fall_to_the_boss()
        self.keep_a_monster_and_return()
        return self.heard

    def listen(self):
        player, lesson = self.player, f"lesson{len(self.heard)}"
        player.wait_until("Tutorial/Text")
        if (taps := self.interruptions.get(step := player.get("TutorialStep"))) is not None:
            if self.committed:
                player.set({"TutorialStep": step})
            player.restart()
            player.enter()
            player.tap(*(taps(player) if callable(taps) else taps))
            player.wait_until("Tutorial/Text")
            assert player.get("TutorialStep") == step, f"lesson {step} was not resumed"
        self.heard.append(len(player.hear_out(title=lesson)))
        player.audit(f"{lesson}-after")
        if player.scene == "Start":  # while the tutorial keeps the base closed, it can be skipped
            in_tutorial = player.get("TutorialStep") != 13
            assert player.can_tap("TopBar/Skip") == in_tutorial, f"a way to skip after {lesson}"

    def depart(self):
        for _ in ("operator", "item"):
            self.listen()
            self.player.tap("Set")
        self.listen()
        set_out(self.player)

    def win_and_recruit(self):
        self.listen()
        self.player.tap(*TO_THE_FIRST_BATTLE)
        self.listen()
        assert fight(self.player), "the first battle was lost"
        self.listen()
        self.player.tap("Recruits/0/Recruit", "RecruitCheck/Yes")
        self.listen()

    def loot_and_fuse(self):
        player = self.player
        go(player, "E")
        self.listen()
        if not player.sees("Chest"):
            go(player, "Here")
        player.tap("Chest/Offers/0/Action", "Message")
        go(player, "E")
        self.listen()
        player.tap("Rooms/Here", "Parent0/Add", "Slot2", "Parent1/Add", "Slot3", "Fusion/Start")
        player.wait_until(lambda: player.can_tap("Detail/Close"))
        player.tap("Detail/Close")
        if player.sees("Fusion"):
            player.tap("Back")

    def fall_to_the_boss(self):
        player = self.player
        go(player, "E")
        assert do_battle(player), "the second battle was lost"
        player.tap("Recruits/Skip", "Rooms/E", "Sortie/Start")
        self.listen()
        assert not fight(player), "the dragons were beaten"
        self.listen()

    def keep_a_monster_and_return(self):
        player = self.player
        if player.sees("Result"):  # a resumed run goes straight to the inheritance
            player.wait_until(lambda: player.can_tap("Result/Inherit"))
            player.tap("Result/Inherit")
        player.tap("Inheritance/Monsters/Slot0", "KeepSlots/List/Slot0")
        player.tap("KeepCheck/Yes", "Message", "Inheritance/Leave")
        player.wait_for_scene("Start")
        self.listen()


class FirstRunTest(PlayTest):
    def assert_dia(self, player, dia):
        """On the screen now, and again after a kill."""
        self.assertEqual(player.text("TopBar/Dia"), str(dia))
        player.restart()
        self.assertEqual(player.enter().text("TopBar/Dia"), str(dia))

    def test_the_whole_tutorial_and_on_into_a_second_run(self):
        for size in SIZES:
            with self.subTest(size=size):
                player = self.player(size=size).enter()
                self.assertEqual(Pupil(player).take_the_tutorial(), LESSON_LINES)
                self.spend_the_reward_and_depart(player)

    def test_the_prologue_draws_the_goddess_at_her_size_and_the_gate_no_softer_than_its_pixels(self):
        player = self.player().enter()
        drawn = {}
        player.wait(SETTLE_SECONDS)
        while player.sees("Tutorial/Text") and "Event/0" not in drawn:
            for vision in player.screen().all("Prologue/Vision"):
                drawn.setdefault(vision["sprite"], vision["drawn"][0])
            player.tap("Tutorial")
        self.assertGreater(drawn["Figure/goddess"], 800)  # she is asked for at 860
        self.assertLessEqual(drawn["Event/0"], 320 * 1.3 + 1)

    def test_a_lesson_that_a_kill_cut_short_is_given_again(self):
        # Lessons 5 and 10 are given in battles, which a kill leaves the player in.
        interruptions = {5: [], 6: [], 8: [], 9: [], 10: [], 11: [], 12: []}
        pupil = Pupil(self.player().enter(), interruptions)
        self.assertEqual(pupil.take_the_tutorial(), LESSON_LINES)

    def test_every_lesson_is_given_again_where_a_kill_cut_it_short(self):
        def redo_the_recruit(player):
            return ["Recruits/0/Recruit", "RecruitCheck/Yes"] if player.sees("Recruits") else []

        ways_back = {7: redo_the_recruit}  # a kill in a battle leaves the player in it
        first_lines = self.player().send("catalogue")["tables"]
        for lesson in range(13):
            with self.subTest(lesson=lesson):
                player = self.player().enter()
                if lesson == 1:  # told on from the welcome, in the same speech
                    for _ in range(LESSON_LINES[0] - LESSON_LINES[1]):
                        player.tap("Tutorial")
                    player.set({"TutorialStep": 1})
                    player.restart()
                    player.enter().wait(0.5)
                    self.assertEqual(player.text("Tutorial/Text"), first_lines["Tutorial_Line_1"]["0"])
                    continue
                pupil = Pupil(player, {lesson: ways_back.get(lesson, [])}, committed=True)
                self.assertEqual(pupil.take_the_tutorial(), LESSON_LINES)

    def spend_the_reward_and_depart(self, player):
        earned = player.get("UserDia")
        self.assertGreater(earned, 0)
        player.tap("Message", "Missions", "Mission0/Get", "Message")
        self.assert_dia(player, earned + TUTORIAL_REWARD)
        player.tap("Summons", "Buy", "Yes")
        self.assert_dia(player, earned + TUTORIAL_REWARD - SUMMON_PRICE)

        go_to_party_choice(player)
        set_out(player, [*STARTERS[:2], "Tabs/Kept", "Slot0"])
        self.assertEqual(len(player.hear_out("Guide")), 17)
        self.assertEqual(player.get("UM_id_2"), player.get("IM_ID"))
        self.assertEqual(player.get("UM_level_2"), player.get("IM_LEVEL"))

    def test_however_the_tutorials_run_ends_the_goddess_welcomes_the_player_home(self):
        for ending in ("given up", "given up and resumed", "lost"):
            with self.subTest(ending=ending):
                player = self.player().enter()
                pupil = Pupil(player)
                pupil.depart()
                if ending == "lost":
                    feeble = ("hp", "maxhp", "atk", "def", "pow", "spd")
                    player.set({f"UM_{stat}_{slot}": 1 for stat in feeble for slot in range(3)})
                    player.restart()
                    player.enter().hear_out()
                    player.tap(*TO_THE_FIRST_BATTLE)
                    player.wait_until("Tutorial/Text")
                    player.hear_out()
                    self.assertFalse(fight(player))
                else:
                    pupil.win_and_recruit()
                    go(player, "E")
                    pupil.listen()
                    player.tap("TopBar/Back")
                    give_up(player)
                if ending == "given up and resumed":
                    player.restart()
                    player.enter()
                player.wait(1)
                self.assertFalse(player.sees("Tutorial/Text"), "a lesson of the run after its end")
                if player.sees("Result"):
                    player.wait_until(lambda: player.can_tap("Result/Inherit"))
                    player.tap("Result/Inherit")
                player.tap("Inheritance/Leave")
                player.wait_for_scene("Start")
                self.assertEqual(len(player.hear_out()), LESSON_LINES[-1])
                self.assertEqual(player.get("TutorialStep"), 13)
                player.tap("Message", "Missions", "Mission0/Get", "Message")
                self.assertEqual(player.get("UserMission_0"), 2)

    def test_skipping_the_tutorial_still_earns_its_reward(self):
        player = self.player().enter()
        player.tap("Tutorial", "Skip")
        player.restart()
        self.assertEqual(player.enter().hear_out(), [])
        player.tap("Missions", "Mission0/Get", "Message")
        self.assert_dia(player, TUTORIAL_REWARD)

        go_to_party_choice(player, "Survival")
        set_out(player)
        player.hear_out("Guide")
        give_up(player)
        player.wait_until(lambda: player.text("Result/Dia/Score"))
        player.wait(0.5)
        earned = TUTORIAL_REWARD + int(player.text("Result/Dia/Score"))
        player.tap("Result/Inherit", "Inheritance/Leave")
        player.wait_for_scene("Start")
        self.assert_dia(player, earned)

    def test_a_reward_taken_during_the_tutorial_ends_it_and_still_pays_the_tutorials(self):
        first_start = {"FirstTimeFlag": 1, "FirstAwakeTime_year": 2020, "FirstAwakeTime_month": 1,
                       "FirstAwakeTime_day": 1}
        player = self.player(first_start).enter()
        player.hear_out()
        while player.can_tap("TopBar/Back"):
            player.tap("TopBar/Back")
        player.tap("Missions", "Mission2/Get", "Message")
        player.restart()  # the reward and the end of the tutorial are saved together
        self.assertEqual((player.get("TutorialStep"), player.get("UserMission_0")), (13, 1))
        player.enter().tap("Missions", "Mission0/Get", "Message")
        self.assert_dia(player, 500 + TUTORIAL_REWARD)
        self.assertFalse(player.sees("Home/Shop/Lock"))

    def test_a_monkey_finds_no_crash_and_no_dead_end(self):
        for name, save in (("empty", None), ("rich", VETERAN)):
            for seed in range(1, 4):
                with self.subTest(save=name, seed=seed):
                    self.player(save, seed=seed).enter().monkey(2000)


if __name__ == "__main__":
    unittest.main()
