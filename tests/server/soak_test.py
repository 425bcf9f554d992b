"""Fuzzes every route, and kills the service under write load.

Short and with a fixed seed as it stands; `soak_test.py --long [--seed N]` is the real soak.
"""

import argparse
import http.client
import random
import socket
import sys
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import suppress
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import PATIENCE, new_mail, record, wait_until
from server.fuzzer import Fuzzer

OWN = "/v1/arenaData/me"
SEED, REQUESTS, KILLS = 1, 1500, 4


def send_raw(service, request):
    """The status of the answer, or None when the connection is dropped without one."""
    with socket.create_connection(service.address, PATIENCE) as connection, suppress(ConnectionError):
        connection.sendall(request.data)
        if not request.complete:
            return None
        answer = connection.recv(64)
        return int(answer.split()[1]) if answer else None


MARKS = ("m0_Tactics", 20), ("m1_Tactics", 20), ("m2_Tactics", 20), ("Icon", 15)


def marked(serial):
    """A deck that tells which write it was, in fields that any value of fits."""
    digits = {}
    for key, base in MARKS:
        serial, digits[key] = divmod(serial, base)
    return record(**digits)


def mark(stored):
    serial = 0
    for key, base in reversed(MARKS):
        serial = serial * base + stored[key]
    return serial


class Writer:
    """Publishes deck after deck, each marked with its serial, until the service is gone."""

    def __init__(self, player):
        self.player = player
        self.acknowledged = self.sent = 0

    def write_until_cut_off(self):
        with suppress(OSError, http.client.HTTPException):
            while True:
                self.sent += 1
                if self.player.put(OWN, marked(self.sent)).status != 200:
                    return
                self.acknowledged = self.sent


class Soak(ServiceCase):
    def assertRanksAddUp(self):
        for shift in self.sql("SELECT DISTINCT shift FROM rank_counts").split():
            self.assertEqual(
                self.sql(f"SELECT prefix, SUM(records) FROM rank_counts WHERE shift = {shift}"
                         " GROUP BY 1 HAVING SUM(records) <> 0 ORDER BY 1"),
                self.sql(f"SELECT position >> {shift}, COUNT(*) FROM records GROUP BY 1 ORDER BY 1"))

    def test_fuzzed_requests_break_nothing(self):
        service = self.start(web=self.service.outbox)
        service.run("seed", 50)
        bystander, player = service.new_player("Watcher"), service.new_player()
        bystander.put(OWN, record(m0_Tactics=12))
        player.put(OWN, record())
        untouched, own = bystander.own_record(), player.own_record()

        fuzzer = Fuzzer(random.Random(SEED), bystander.user_name)
        statuses, link = set(), service.request_link(new_mail())
        for _ in range(REQUESTS):
            request = fuzzer.request(player.token, link)
            status = send_raw(service, request)
            statuses.add(status)
            # 505 is HTTP's own refusal of a mangled version.
            self.assertTrue(status is None or status < 500 or status == 505, (status, request.data[:2000]))
            if request.path == "/v1/logout" and player.get("/v1/arenaData").status == 401:
                player.log_in(player.mail)
            elif request.path == "/v1/confirm" and player.get(request.path, token=link).status != 200:
                link = service.request_link(new_mail())
            elif request.path == OWN:
                before, own = own, player.own_record()
                if request.complete and status != 200:
                    self.assertEqual(own, before, request.data[:2000])

        self.assertLessEqual({200, 400, 401, 404, 405, 413}, statuses)
        self.assertEqual(bystander.own_record(), untouched)
        self.assertRanksAddUp()
        self.assertEqual(service.failures(), "")

    def survive(self, cut_off, bring_back):
        dice = random.Random(SEED)
        self.service.run("seed", 50)
        writers = [Writer(self.service.new_player()) for _ in range(4)]
        for _ in range(KILLS):
            with ThreadPoolExecutor(len(writers)) as pool:
                for writer in writers:
                    writer.acknowledged = 0
                running = [pool.submit(writer.write_until_cut_off) for writer in writers]
                try:
                    wait_until(lambda: all(writer.acknowledged for writer in writers), "writes")
                    time.sleep(dice.uniform(0, 0.1))
                finally:
                    cut_off()
            for future in running:
                future.result()
            bring_back()
            for writer in writers:
                self.assertIn(mark(writer.player.own_record()), (writer.acknowledged, writer.sent))
        self.assertRanksAddUp()

    def test_acknowledged_writes_survive_a_kill(self):
        self.survive(self.service.kill, self.service.start)

    def test_acknowledged_writes_survive_a_stop(self):
        self.survive(self.service.stop, self.service.start)


class SoakOnSqlite(Soak, OnSqlite):
    pass


class SoakOnPostgres(Soak, OnPostgres):
    def test_acknowledged_writes_survive_a_crash_of_the_database(self):
        self.survive(self.postgres.crash, self.postgres.start)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--seed", type=int, default=SEED)
    options, for_unittest = parser.parse_known_args()
    SEED = options.seed
    if options.long:
        REQUESTS, KILLS = 100_000, 200
    unittest.main(argv=[sys.argv[0], *for_unittest])
