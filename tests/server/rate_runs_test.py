"""Rate runs as the service fights them, against a client that tries every way around the rules."""

import unittest
from concurrent.futures import ThreadPoolExecutor

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import Service, monster, record

OWN = "/v1/arenaData/me"
RUNS = "/v1/rateRuns"
DIA_PER_WIN = 150


def begin(player, floor=0, **deck):
    return player.post(RUNS, {**record(**deck), "FloorElement": floor})


def battle(player, run, number, **extra):
    return player.post(f"{RUNS}/battle", {"run": run, "battle": number, **extra})


def end(player, run):
    return player.post(f"{RUNS}/end", {"run": run})


class RateRuns(ServiceCase):
    def setUp(self):
        super().setUp()
        self.service.run("seed", 40)
        self.player = self.service.new_player("Taro")

    def begun(self, player=None):
        reply = begin(player or self.player)
        self.assertEqual(reply.status, 200, reply.body)
        return reply.json["run"]

    def rating(self, player=None):
        return (player or self.player).own_record()["Rate"]

    def test_a_rating_sent_by_a_game_is_refused(self):
        self.player.put(OWN, record())
        for body in [{"Rate": 1_000_000}, {"Rate": -1_000_000}, {**record(), "Rate": 1_000_000},
                     {**record(), "Rate": 1000}]:
            with self.subTest(body=body):
                self.assertRefused(self.player.put(OWN, body), 403)
                self.assertRefused(self.player.post(RUNS, {**body, "FloorElement": 0}), 403)
        self.assertEqual(self.rating(), 1000)
        refused = {"client": self.player.headers["X-Forwarded-For"], "user": self.player.user_name,
                   "reason": "rating sent by a game"}
        self.assertEqual(set(map(str, self.service.refusals())), {str(refused)})
        self.assertNotIn(self.player.token, self.service.log())
        self.assertNotIn(self.player.mail, self.service.log())

    def test_a_deck_that_no_game_could_make_is_refused_with_its_reason(self):
        self.player.put(OWN, record(**monster(0, 7)))
        before = self.player.own_record()
        forgeries = [  # what is changed, and a word of the reason
            ({"m0_ID": 281}, "モンスター"), ({"m1_ID": 1051}, "モンスター"),
            ({"m0_Skill_2": 1000}, "スキル"), ({"m2_Tactics": 20}, "作戦"),
            ({"Operatoer": 7}, "オペレーター"), ({"Icon": 15}, "アイコン"),
            ({"m0_SkillCount": 4}, "覚えられる数"), ({"m1_SkillCount": 6}, "覚えられる数"),
            ({"m0_SkillCount": 0}, "1つも"), ({"m2_Skill_0": 7}, "1つ目のスキル"),
            ({"m1_ID": 1040}, "1つ目のスキル"),
            ({"m0_HP": 999_999}, "DNA"), ({"m1_ATK": 999_999}, "DNA"), ({"m2_SPD": 100_000}, "DNA"),
            ({"m0_HP": 10**7}, "DNA"), ({"m0_ID": 280, "m0_Skill_0": 280, "m0_HP": 50_000}, "DNA"),
            # Each stat at the cap that its best trait gives, which no one set of traits gives
            # together: it won every battle against the strongest honest monster of its kind.
            ({"m1_ID": 1040, "m1_Skill_0": 1040, "m1_HP": 15_648, "m1_ATK": 1_957, "m1_DEF": 392,
              "m1_POW": 2_348, "m1_SPD": 1_566}, "DNA"),
        ]
        for changes, reason in forgeries:
            with self.subTest(changes=changes):
                for reply in (self.player.put(OWN, record(**changes)), begin(self.player, **changes)):
                    self.assertEqual(reply.status, 400, reply.body)
                    self.assertIn(reason, reply.json["error"])
        for broken in [{"m0_HP": 0}, {"m0_SkillCount": -1}, {"m0_ID": "7"}, {"FloorElement": 5}]:
            with self.subTest(broken=broken):
                self.assertRefused(self.player.post(RUNS, {**record(), "FloorElement": 0, **broken}), 400)
        self.assertEqual(self.player.own_record(), before)
        self.assertEqual(self.sql("SELECT COUNT(*) FROM rate_runs"), "0")
        # One line a second for the same refusal is enough.
        reasons = {refusal["reason"] for refusal in self.service.refusals()}
        self.assertEqual({reason.split(":")[0] for reason in reasons},
                         {"deck with an unknown monster", "deck with an unknown skill",
                          "deck with an unknown tactic", "deck with an unknown operator",
                          "deck with an unknown icon", "deck with more skills than a monster holds",
                          "deck with a monster without a skill", "deck with another kind's skill first",
                          "deck with stats that no DNA gives together"})
        self.assertIn("deck with an unknown monster: m1_ID 1051", reasons)
        self.assertIn("deck with another kind's skill first: m1_Skill_0 0", reasons)
        self.assertIn("deck with stats that no DNA gives together: "
                      "m1_HP 15648 m1_ATK 1957 m1_DEF 392 m1_POW 2348 m1_SPD 1566", reasons)

    def test_the_service_fights_every_battle_and_decides_the_rating(self):
        run = self.begun()
        self.assertEqual(self.rating(), 1000)
        changes = []
        for number in range(5):
            before = self.rating()
            dealt = battle(self.player, run, number)
            self.assertEqual(dealt.status, 200, dealt.body)
            self.assertEqual(set(dealt.json), {"battle", "seed", "opponent"})
            opponent = dealt.json["opponent"].split(",")
            self.assertEqual(len(opponent), 44)
            self.assertNotEqual(opponent[2], self.player.user_name)
            changes.append(self.rating() - before)  # counted as it begins, reported or not
            self.assertEqual(battle(self.player, run, number).json, dealt.json)  # a replay
            self.assertEqual(self.rating() - before, changes[-1])
        self.assertRefused(battle(self.player, run, 5), 400)
        summary = end(self.player, run).json
        results = [int(outcome) for outcome in summary["outcomes"].split(",")]
        self.assertEqual(summary["Rate"], self.rating())
        self.assertEqual(summary["RateChange"], sum(changes))
        self.assertEqual(summary["Rate"], 1000 + sum(changes))
        self.assertEqual(len(results), 5)
        self.assertLessEqual(set(results), {1, 2, 3})
        for result, change in zip(results, changes):
            self.assertEqual((result == 1, result == 2, result == 3), (change > 0, change < 0, change == 0))
        self.assertEqual(summary["reward"], DIA_PER_WIN * results.count(1))
        self.assertEqual(end(self.player, run).json, summary)  # asked again after a kill
        self.assertEqual(self.sql("SELECT open FROM rate_runs"), "0")

    def test_opponents_come_from_the_forty_ranked_around_the_player(self):
        self.service.run("seed", 60)
        self.begun()  # the player's record
        ranking = lambda: [record for skip in (0, 100)
                           for record in self.player.get("/v1/arenaData", skip=skip, limit=100).json["results"]]
        for record in ranking()[30:60]:  # a tie that a window's edge cuts, the player last in it
            self.service.run("rate", "--", record["userName"], 1400)
        for rating in (5000, 1400, 0):  # above all, within the tie, below all
            self.service.rate(self.player, rating)
            ranked = ranking()
            now_ranking = sum(record["Rate"] > rating for record in ranked) + 1
            skip = now_ranking - 20 if now_ranking > 20 else 0
            window = {record["userName"] for record in ranked[skip:skip + 40]} - {self.player.user_name}
            drawn = set()
            for _ in range(25):
                decks = self.sql(f"SELECT decks FROM rate_runs WHERE id = '{self.begun()}'").split("\n")
                drawn |= {deck.split(",")[2] for deck in decks[1:]}
            self.assertLessEqual(drawn, window, rating)
            self.assertGreater(len(drawn), len(window) / 2)

    def test_a_seed_is_not_the_games_to_choose(self):
        run = self.begun()
        for extra in [{"seed": 7}, {"seed": 7, "outcome": 1}, {"Rate": 2000}]:
            self.assertRefused(battle(self.player, run, 0, **extra), 400)
        self.assertRefused(self.player.post(f"{RUNS}/end", {"run": run, "outcomes": "1,1,1,1,1"}), 400)
        self.assertEqual({refusal["reason"] for refusal in self.service.refusals()},
                         {"rate battle with more than its number", "rate run's end with more than its run"})
        seeds = set()
        for _ in range(3):
            run = self.begun()
            seeds.add(battle(self.player, run, 0).json["seed"])
            end(self.player, run)
        self.assertEqual(len(seeds), 3)  # drawn anew by the service, run by run

    def test_battles_come_in_turn_and_count_once(self):
        run = self.begun()
        for number in (1, 4, -1):
            self.assertRefused(battle(self.player, run, number), 400)
        with ThreadPoolExecutor(8) as pool:
            replies = list(pool.map(lambda _: battle(self.player, run, 0).json, range(8)))
        self.assertEqual(len({str(reply) for reply in replies}), 1)
        self.assertEqual(self.sql("SELECT seeds FROM rate_runs"), str(replies[0]["seed"]))

    def test_an_unreported_battle_counts_and_holds_the_account(self):
        run = self.begun()
        battle(self.player, run, 0)
        moved = self.rating()
        self.assertRefused(begin(self.player), 423)  # two runs at once
        self.assertEqual(self.rating(), moved)
        summary = end(self.player, run).json
        self.assertEqual((summary["Rate"], summary["outcomes"].count(",")), (moved, 0))
        self.assertRefused(battle(self.player, run, 1), 410)  # given up
        self.begun()

    def test_a_run_that_began_no_battle_gives_way(self):
        first = self.begun()
        second = self.begun()
        self.assertNotEqual(first, second)
        self.assertRefused(battle(self.player, first, 0), 410)
        self.assertEqual(battle(self.player, second, 0).status, 200)

    def test_nobody_touches_anothers_run(self):
        run = self.begun()
        battle(self.player, run, 0)
        thief = self.service.new_player("Thief")
        for reply in (battle(thief, run, 1), battle(thief, run, 0), end(thief, run),
                      battle(thief, "../" + run, 1), end(thief, "")):
            self.assertRefused(reply, 404)
        self.assertEqual(battle(self.player, run, 1).status, 200)
        self.assertNotIn(thief.token, self.service.log())

    def test_a_lone_player_finds_no_opponent_and_keeps_nothing_open(self):
        player = self.enterContext(Service(self.new_database())).new_player("Alone")
        self.assertRefused(begin(player, **monster(0, 7)), 404)
        self.assertEqual(player.own_record()["m0_ID"], 7)  # left for whoever comes next
        self.assertRefused(self.service.client().post(RUNS, {**record(), "FloorElement": 0}), 401)


class RateRunsOnSqlite(RateRuns, OnSqlite):
    pass


class RateRunsOnPostgres(RateRuns, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
