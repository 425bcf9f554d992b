"""The battle screen inside a run: how it looks at every size, and what reaches the save."""

import unittest

from play.battles import fight
from play.player import LEAST_LOG_ROWS, SIZES, PlayTest
from play.runs import BATTLE, BOSS, TIME_ATTACK, champions, go, monster, roster, run, weaklings

MONSTER_BOOK = "UserItem_3"
FIVE_SKILLS = {"SkillCount": 5, "skill_1": 1025, "skill_2": 28, "skill_3": 105, "skill_4": 41}
GIANT = {name: 999_999_999 for name in ("hp", "maxhp", "atk", "def", "pow", "spd")}
MOVES = 30  # canvas units that a lunge and a breath move a card by


def centre(widget):
    x, y, width, height = widget["rect"]
    return x + width / 2, y + height / 2


class BattleTest(PlayTest):
    def in_battle(self, save, **options):
        player = self.player(save, **options).enter()
        go(player, "N")
        player.tap("Sortie/Start")
        return player

    def test_every_stage_of_a_battle_by_hand_fits_every_size(self):
        save = (run(TIME_ATTACK, floor=2, N=BOSS) | champions() | {MONSTER_BOOK: 1}
                | monster(0, 43, 100_000, **FIVE_SKILLS, **GIANT))
        for size in SIZES:
            with self.subTest(size):
                player = self.in_battle(save, size=size)
                player.wait(1)
                self.assertEqual(player.text("Banner/Title"), "BOSS BATTLE")
                player.audit("battle-banner")
                player.wait_until("Battle/Skills")
                player.wait(0.5)
                player.tap("Skills/Skill3")
                player.audit("battle-target")
                player.tap("Skills/Skill0", "Skills/Attack", "Battler3", "Skills/Attack", "Battler5")
                player.audit("battle-ready")
                player.tap("Battle/Start", wait=0.2)
                player.audit("battle-action")
                player.wait_until("ClearPanel")
                player.wait(1)
                player.audit("battle-result")
                player.tap("ClearPanel/Close")
                player.restart()
                self.assertEqual(player.get("UM_level_1"), 100_001)

    def test_a_round_in_full_swing_fits_every_size(self):
        # The widest figures that stand abreast under their names, and a late game's, which take a
        # line each, on a party that never wins.
        for stat in (999, 15_648):
            save = run(TIME_ATTACK, N=BATTLE) | roster(3, **{name: stat for name in GIANT} | {"atk": 1})
            for size in SIZES:
                with self.subTest(stat=stat, size=size):
                    player = self.in_battle(save, size=size)
                    player.wait_until("Battle/Skills")
                    player.tap("Skills/Attack", "Battler3")
                    player.audit(f"battle-chosen-{stat}")
                    waiting = player.screen()
                    player.tap("Battle/Auto", wait=0)
                    player.wait_until(lambda: player.screen().log_rows() >= LEAST_LOG_ROWS, seconds=10, step=0.1)
                    screen = player.screen()
                    # The log comes into a room kept for it: nothing else moves further than a
                    # lunge or a breath.
                    for card in [f"Battle/Battler{b}" for b in range(6)] + ["Battle/Auto"]:
                        self.assertLess(max(abs(a - b) for a, b in zip(
                            centre(waiting.find(card)), centre(screen.find(card)))), MOVES, card)
                    self.assertTrue(screen.all("Floating/Text"))
                    # A table of stats takes its room from both sides' pictures alike.
                    ours, theirs = (min(screen.find(f"Battler{b}/Picture")["rect"][2:]) for b in (0, 3))
                    self.assertGreater(ours / theirs, 0.9)
                    player.audit(f"battle-round-{stat}")
                    player.quit()

    def test_a_defeat_ends_the_run(self):
        player = self.in_battle(run(floor=20, N=BATTLE) | weaklings())
        self.assertFalse(fight(player))
        player.wait_until("Result/Inherit")

    def test_a_kill_during_a_battle_leads_back_into_it(self):
        player = self.in_battle(run(N=BATTLE) | champions())
        player.wait_until("Battle/Skills")
        enemies = player.text("Battle/Battler3/Name")
        player.restart()
        player.enter()
        self.assertEqual(player.text("Battle/Battler3/Name"), enemies)
        self.assertTrue(fight(player))
        self.assertEqual(player.get("BattleCount"), 1)

    def test_the_speed_can_be_changed_during_a_battle(self):
        player = self.in_battle(run(N=BATTLE) | roster(3, **GIANT | {"atk": 1}))
        player.wait_until("Battle/Skills")
        player.tap("Battle/Options", "Speed/Slow", "Options/Close", "Battle/Auto")
        first = player.text("Battle/Log")
        player.wait(0.8)
        self.assertEqual(player.text("Battle/Log"), first)
        player.wait(0.5)
        self.assertNotEqual(player.text("Battle/Log"), first)


if __name__ == "__main__":
    unittest.main()
