"""Records, the ranking, house opponents and the gate."""

import random
import unittest
from concurrent.futures import ThreadPoolExecutor

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import monster, record

OWN = "/v1/arenaData/me"
RUNS = "/v1/rateRuns"


class Records(ServiceCase):
    def assertRankingMatchesTable(self, player, places):
        """The counts and windows, which come from the rank tree, against a plain sort."""
        rows = self.sql("SELECT 1000000 - (position >> 32), user_name FROM records ORDER BY position")
        table = [(int(rate), name) for rate, name in (row.split("|") for row in rows.split())]
        for skip in [*places, len(table) - 1, len(table), 2**62]:
            window = player.get("/v1/arenaData", skip=skip, limit=40).json["results"]
            self.assertEqual([(r["Rate"], r["userName"]) for r in window], table[skip:skip + 40], skip)
        ratings = [table[place][0] for place in places if place < len(table)]
        for above in [*ratings, *(rating - 1 for rating in ratings), -2**62, 2**62]:
            self.assertEqual(player.get("/v1/arenaData/count", above=above).json,
                             {"count": sum(rate > above for rate, _ in table)}, above)

    def test_a_player_writes_only_their_own_record(self):
        victim, player = self.service.new_player("Victim"), self.service.new_player(None)
        self.assertRefused(player.put(OWN, record()), 409)
        player.put("/v1/me", {"NickName": "Taro"})
        self.assertIsNone(player.own_record())

        names = {"userName": player.user_name, "NickName": "Taro"}
        self.assertEqual(player.put(OWN, record(userName=victim.user_name, NickName="Victim")).status, 200)
        self.assertEqual(player.own_record(), {**record(**names), "Rate": 1000})
        self.assertIsNone(victim.own_record())

        bred = record(Operatoer=6, Icon=14, **monster(0, 280, [54] * 16, SkillCount=3, Skill_1=1050),
                      **monster(1, 1001, [29, 49, 5], Skill_4=999),
                      **monster(2, 1050, [35] * 13, Tactics=19))
        self.service.rate(player, -7)
        self.assertEqual(player.put(OWN, bred).status, 200)
        self.assertEqual(player.get("/v1/arenaData").json, {"results": [{**bred, **names, "Rate": -7}]})

    def test_an_illegal_record_changes_nothing(self):
        player = self.service.new_player()
        player.put(OWN, record())
        self.service.rate(player, 1234)
        before = player.own_record()
        values = {"Icon": [-1, 15, "1", 1.5, True, None, 2**32 + 5, 2**64 - 1, -10**7],
                  "Operatoer": [7, 999], "m0_ID": [-1, 281, 999, 1000, 1051], "m1_Tactics": [20],
                  "m1_SkillCount": [-1, 6], "m2_Skill_4": [281, 1000], "m2_HP": [0, 10**6], "m3_ID": [0]}
        bodies = [record(**{key: value}) for key in values for value in values[key]]
        bodies += [{k: v for k, v in record().items() if k != "m2_SPD"}, {"Icon": 1}, {}, [], b"",
                   b'{"Icon":1', b'{"Icon":1}\0x', b"[" * 16000]
        for body in bodies:
            with self.subTest(body=body):
                self.assertRefused(player.put(OWN, body), 400)
        self.assertRefused(player.put(OWN, b'{"Icon":1}' + b" " * 100_000), 413)
        self.assertEqual(player.own_record(), before)

    def test_queries_are_checked_and_bounded(self):
        self.service.run("seed", 150)
        player = self.service.new_player()
        for query, found in [("", 100), ("limit=1000", 100), ("limit=0", 0), ("skip=120", 30),
                             ("userName=", 0), ("userName=%ff%00'", 0)]:
            self.assertEqual(len(player.get(f"/v1/arenaData?{query}").json["results"]), found, query)
        for query in ["?skip=-1", "?limit=-1", "?limit=x", "?skip=1e3", "/count", "/count?above=1.5"]:
            self.assertRefused(player.get(f"/v1/arenaData{query}"), 400)

    def test_ranks_are_exact_among_many_ties(self):
        for _ in range(2):
            self.service.run("seed", 10_000)
        self.assertRankingMatchesTable(self.service.new_player(),
                                       [0, 1, *random.Random(1).sample(range(20_000), 30)])

    def test_two_processes_agree_after_racing_writes(self):
        self.service.run("seed", 30)
        other = self.start()
        players = [self.service.new_player() for _ in range(3)]
        writers = players + [player.through(other) for player in players]

        def write(index):
            """Runs of the same players through both processes, which cross and refuse each other:
            a run holds its account (423), and one that gave way has ended (410)."""
            writer, statuses = writers[index], set()
            for tactic in range(4):
                begun = writer.post(RUNS, {**record(m0_Tactics=tactic), "FloorElement": tactic})
                statuses.add(begun.status)
                for battle in range(5 if begun.status == 200 else 0):
                    body = {"run": begun.json["run"], "battle": battle}
                    statuses.add(writer.post(f"{RUNS}/battle", body).status)
                if begun.status == 200:
                    statuses.add(writer.post(f"{RUNS}/end", {"run": begun.json["run"]}).status)
            return statuses

        with ThreadPoolExecutor(len(writers)) as pool:
            self.assertLessEqual(set().union(*pool.map(write, range(len(writers)))), {200, 410, 423})
        self.assertEqual(self.sql("SELECT COUNT(*) FROM records"), "33")
        for reader in (writers[0], writers[-1]):
            self.assertRankingMatchesTable(reader, range(33))

    def test_house_opponents_hold_what_a_player_could_publish(self):
        self.service.run("seed", 400)
        player = self.service.new_player()
        house = [opponent for skip in range(0, 400, 100)
                 for opponent in player.get("/v1/arenaData", skip=skip).json["results"]]
        self.assertGreater(len({opponent["Rate"] for opponent in house}), 200)
        for opponent in house:
            self.assertRegex(opponent["NickName"], r"^[A-Za-z0-9_-]{1,8}$")
            self.assertEqual(opponent["m2_Skill_0"], opponent["m2_ID"])
            deck = {key: value for key, value in opponent.items() if key != "Rate"}
            self.assertEqual(player.put(OWN, deck).status, 200, opponent)

    def test_the_gate_changes_only_by_its_command(self):
        client, path = self.service.client(), "/v1/operationData/default"
        self.assertEqual(client.get(path).json["maintenanceFlag"], 0)
        for flags, expected in [(["--version", "2.0 "], (0, "", "2.0 ")),
                                (["--maintenance", '点検中\n"15時"まで'], (1, '点検中\n"15時"まで', "2.0 ")),
                                (["--version", "2.1"], (1, '点検中\n"15時"まで', "2.1")),
                                (["--open"], (0, "", "2.1"))]:
            self.service.run("gate", *flags)
            gate = client.get(path).json
            self.assertEqual((gate["maintenanceFlag"], gate["maintenanceText"], gate["AppVer"]), expected)
        self.assertRefused(self.service.new_player().put(path, {"AppVer": "9"}), 405)
        self.assertRefused(client.get("/v1/operationData/other"), 404)


class RecordsOnSqlite(Records, OnSqlite):
    pass


class RecordsOnPostgres(Records, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
