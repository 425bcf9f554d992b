"""The storage under many writers at once, through several processes, and its migration."""

import random
import unittest
from concurrent.futures import ThreadPoolExecutor

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import Client, record
from server.rate_runs_test import battle, begin, end

PLAYERS, RUNS, BATTLES = 64, 3, 5
RATING_LIMIT = 1_000_000  # as in arena/record_rules.h
NOT_RECORD_KEYS = ("Rate", "NickName", "userName")
GUESSES, FREE_GUESSES = 36, 10  # one account from one client


class Storage(ServiceCase):
    def house_decks(self, player):
        records = player.get("/v1/arenaData", skip=0, limit=100).json["results"]
        return [{key: value for key, value in record.items() if key not in NOT_RECORD_KEYS}
                for record in records]

    def assertRanksExact(self, player):
        """Every count of the tree, and the rank count at every rating held, against the records;
        and no row is left counting nothing, or the tree would grow with every move."""
        self.assertEqual(self.sql("SELECT COUNT(*) FROM rank_counts WHERE records = 0"), "0")
        for shift in self.sql("SELECT DISTINCT shift FROM rank_counts").split():
            self.assertEqual(
                self.sql(f"SELECT prefix, SUM(records) FROM rank_counts WHERE shift = {shift}"
                         " GROUP BY 1 HAVING SUM(records) <> 0 ORDER BY 1"),
                self.sql(f"SELECT position >> {shift}, COUNT(*) FROM records GROUP BY 1 ORDER BY 1"))
        ratings = {int(r) for r in self.sql(f"SELECT {RATING_LIMIT} - (position >> 32) FROM records").split()}
        for rating in sorted(ratings | {min(ratings) - 1}):
            above = self.sql(f"SELECT COUNT(*) FROM records WHERE position < {RATING_LIMIT - rating} * 4294967296")
            self.assertEqual(player.get("/v1/arenaData/count", above=rating).json["count"], int(above), rating)

    def test_players_at_once_through_two_processes_are_all_answered_and_ranked_exactly(self):
        self.service.run("seed", 200)
        services = [self.service, self.start()]
        watcher = self.service.new_player("Watcher")
        decks = self.house_decks(watcher)
        with ThreadPoolExecutor(8) as pool:
            players = list(pool.map(lambda n: services[n % 2].new_player(), range(PLAYERS)))

        def play(n):
            refused = []
            for _ in range(RUNS):
                reply = begin(players[n], **decks[n % len(decks)])
                if reply.status != 200:
                    refused.append(reply.json)
                    continue
                run = reply.json["run"]
                refused += [reply.json for reply in [battle(players[n], run, b) for b in range(BATTLES)]
                            + [end(players[n], run)] if reply.status != 200]
            return refused

        with ThreadPoolExecutor(PLAYERS) as pool:
            self.assertEqual([answer for answers in pool.map(play, range(PLAYERS)) for answer in answers], [])
        self.assertEqual(self.sql("SELECT COUNT(*) FROM rate_runs WHERE seeds <> ''"), str(PLAYERS * RUNS))
        self.assertRanksExact(watcher)
        for service in services:
            self.assertEqual(service.failures(), "")

    def test_a_record_moved_to_and_fro_leaves_no_counts_behind(self):
        """Each writer counts in a shard of its own, so a record that one writer moves to a rating
        and another moves away leaves a count there and its opposite, which sum to nothing: kept,
        they would grow the table with every rating that any record ever passed."""
        self.service.run("seed", 20)
        player = self.service.new_player()
        player.put("/v1/arenaData/me", record())
        for _ in range(12):
            for rating in (2000, 1000):
                self.service.rate(player, rating)  # a process, and so a writer, of its own
        self.assertEqual(self.sql("SELECT COUNT(*) FROM (SELECT shift, prefix FROM rank_counts"
                                  " GROUP BY 1, 2 HAVING SUM(records) = 0) AS emptied"), "0",
                         self.sql("SELECT COUNT(*) FROM rank_counts") + " rows")
        self.assertRanksExact(player)

    def test_counts_asked_at_once_are_each_their_own_askers(self):
        """A crowd's counts are read together: each must still get its own count or refusal."""
        self.service.run("seed", 200)
        table = [int(r) for r in self.sql(f"SELECT {RATING_LIMIT} - (position >> 32) FROM records").split()]
        players = [self.service.new_player() for _ in range(4)]
        stranger = Client(self.service, {"Authorization": "Bearer " + "0" * 64})
        choose = random.Random(3)
        asks = [(players[n % 4], {"above": above}, 200, {"count": sum(rating > above for rating in table)})
                for n, above in enumerate(choose.randint(min(table) - 2, max(table) + 2) for _ in range(300))]
        asks += ([(stranger, {"above": 1000}, 401, None)] * 15 + [(players[0], {"above": "x"}, 400, None)] * 15
                 + [(players[1], {}, 400, None)] * 15)
        choose.shuffle(asks)
        with ThreadPoolExecutor(48) as pool:
            replies = list(pool.map(lambda ask: ask[0].get("/v1/arenaData/count", **ask[1]), asks))
        for (_, query, status, answer), reply in zip(asks, replies):
            if answer:
                self.assertEqual((reply.status, reply.json), (status, answer), query)
            else:
                self.assertRefused(reply, status)
        self.assertEqual(self.service.failures(), "")

    def test_guesses_at_once_through_three_processes_are_each_counted_once(self):
        services = [self.service, self.start(), self.start()]
        owner = self.service.new_player()
        guesser = self.service.client()
        clients = [Client(service, guesser.headers) for service in services]  # one client, as it seems
        with ThreadPoolExecutor(len(clients) * 4) as pool:
            statuses = list(pool.map(lambda n: clients[n % len(clients)].log_in(owner.mail, f"guess {n}").status,
                                     range(GUESSES)))
        self.assertEqual(sorted(statuses), [401] * FREE_GUESSES + [429] * (GUESSES - FREE_GUESSES))

    def test_a_database_of_the_last_version_migrates_with_its_counts_and_serials(self):
        self.service.run("seed", 300)
        player = self.service.new_player()
        self.service.stop()
        # Back to the shape of the last version: one row a prefix, and the serial in one row.
        self.sql("CREATE TABLE old_counts AS SELECT shift, prefix, SUM(records) AS records"
                 " FROM rank_counts GROUP BY shift, prefix")
        self.sql("DROP TABLE rank_counts")
        self.sql("ALTER TABLE old_counts RENAME TO rank_counts")
        self.sql("DELETE FROM migrations WHERE version > 3")
        if isinstance(self, OnPostgres):
            self.sql("DROP SEQUENCE record_serials")
            self.sql("UPDATE record_serial SET issued = (SELECT MAX(position % 4294967296) FROM records)")
        self.service.start()

        self.assertRanksExact(player)
        before = self.sql("SELECT MAX(position % 4294967296) FROM records")
        self.service.run("seed", 10)
        self.assertEqual(self.sql("SELECT MIN(position % 4294967296) FROM records"
                                  f" WHERE position % 4294967296 > {before}"), str(int(before) + 1))
        self.assertRanksExact(player)

    def test_counts_of_an_older_database_are_made_again_from_its_records(self):
        self.service.run("seed", 300)
        player = self.service.new_player()
        self.service.stop()
        # As writers of the last version left them: a count split over shards, and a count and its
        # opposite where one writer moved a record in and another out.
        _, prefix, records = self.sql("SELECT shift, prefix, records FROM rank_counts"
                                     " WHERE shift = 32 LIMIT 1").split("|")
        self.sql(f"UPDATE rank_counts SET records = 1 WHERE shift = 32 AND prefix = {prefix}")
        self.sql(f"INSERT INTO rank_counts VALUES (32, {prefix}, 7, {int(records) - 1}),"
                 " (32, 123456, 3, 1), (32, 123456, 9, -1)")
        self.sql("DELETE FROM migrations WHERE version > 4")
        self.service.start()

        # Each count in the row that its records' moves will take it from: on PostgreSQL the shard
        # of each record's serial, on SQLite, whose writers take turns, the one shard.
        shard = "position % 4294967296 % 16" if isinstance(self, OnPostgres) else "0"
        self.assertEqual(
            self.sql("SELECT shift, prefix, shard, records FROM rank_counts ORDER BY 1, 2, 3"),
            self.sql(f"SELECT shift, position >> shift, {shard}, COUNT(*) FROM records CROSS JOIN"
                     " (SELECT 37 AS shift UNION ALL SELECT 32 UNION ALL SELECT 14 UNION ALL SELECT 8)"
                     " AS shifts GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"))
        self.assertRanksExact(player)

    def test_records_counted_by_an_older_database_move_away_without_leaving_counts_behind(self):
        """A count folded from an older database must sit where its records' moves will take it
        from, or each record that leaves a prefix leaves a negative row there, and the fold's row
        with it: a prefix that no record holds any more would keep rows summing to nothing."""
        self.service.run("seed", 20)
        players = [self.service.new_player() for _ in range(2)]
        for player in players:
            player.put("/v1/arenaData/me", record())
        self.service.stop()
        self.sql("DELETE FROM migrations WHERE version > 4")
        self.service.start()
        for player in players:
            self.service.rate(player, 4321)
        self.assertEqual(self.sql("SELECT COUNT(*) FROM rank_counts WHERE records < 0"), "0")
        self.assertEqual(self.sql("SELECT COUNT(*) FROM (SELECT shift, prefix FROM rank_counts"
                                  " GROUP BY 1, 2 HAVING SUM(records) = 0) AS emptied"), "0")
        self.assertRanksExact(players[0])


class StorageOnSqlite(Storage, OnSqlite):
    pass


class StorageOnPostgres(Storage, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
