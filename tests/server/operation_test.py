"""Starting, stopping, and losing the database."""

import json
import os
import resource
import socket
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import PATIENCE, PROGRAM, record, wait_until


def run(*arguments, **environment):
    return subprocess.run([PROGRAM, *arguments], env={**os.environ, **environment},
                          capture_output=True, text=True, timeout=PATIENCE)


def is_serving(service):
    try:
        return service.client().get("/healthz").status == 200
    except OSError:
        return False


class Operation(ServiceCase):
    def test_sigterm_finishes_the_request_in_flight(self):
        player = self.service.new_player()
        body = json.dumps(record(m0_Tactics=15)).encode()
        with socket.create_connection(self.service.address, PATIENCE) as connection:
            connection.sendall(f"PUT /v1/arenaData/me HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                               f"Authorization: Bearer {player.token}\r\n"
                               f"Content-Length: {len(body)}\r\n\r\n".encode())
            self.assertIn(b" 100 ", connection.recv(4096))
            self.service.process.terminate()
            wait_until(lambda: not is_serving(self.service), "new requests to be turned away")
            connection.sendall(body)
            self.assertIn(b" 200 ", connection.recv(4096))
        self.assertEqual(self.service.process.wait(PATIENCE), 0)
        self.service.start()
        self.assertEqual(player.own_record()["m0_Tactics"], 15)

    def test_processes_that_start_together_make_one_schema(self):
        db = self.new_database() or str(self.service.folder / "new.db")
        with ThreadPoolExecutor() as pool:
            results = list(pool.map(lambda _: run("seed", "--db", db, "5"), range(6)))
        self.assertEqual([result.stderr for result in results], [""] * 6)
        self.assertEqual(self.start(db).new_player().get("/v1/arenaData/count", above=0).json["count"], 30)

    def test_a_newer_schema_is_left_alone(self):
        self.sql("INSERT INTO migrations VALUES (1000)")
        result = run("seed", "--db", self.service.db, "1")
        self.assertEqual((result.returncode, self.sql("SELECT COUNT(*) FROM records")), (1, "0"))

    def test_flags_come_from_the_environment_too(self):
        run("gate", HAPPO_ARENA_DB=self.service.db, HAPPO_ARENA_VERSION="7.7")
        self.assertEqual(self.service.client().get("/v1/operationData/default").json["AppVer"], "7.7")
        opened = run("gate", "--open", HAPPO_ARENA_DB=self.service.db, HAPPO_ARENA_MAINTENANCE="休み")
        self.assertEqual(opened.stdout, "version 7.7, open\n")


class OperationOnSqlite(Operation, OnSqlite):
    def test_a_disk_that_takes_no_writes_is_a_503_until_it_does(self):
        player = self.service.new_player()
        player.put("/v1/arenaData/me", record())
        unlimited = resource.RLIM_INFINITY
        resource.prlimit(self.service.process.pid, resource.RLIMIT_FSIZE, (4096, unlimited))
        self.assertRefused(player.put("/v1/arenaData/me", record(m0_Tactics=1)), 503)
        resource.prlimit(self.service.process.pid, resource.RLIMIT_FSIZE, (unlimited, unlimited))
        self.assertEqual(player.own_record()["m0_Tactics"], record()["m0_Tactics"])
        self.assertEqual(player.put("/v1/arenaData/me", record(m0_Tactics=1)).status, 200)

    def test_bad_settings_fail_at_once_without_showing_a_password(self):
        db, outbox = f"--db={self.service.db}", f"--outbox={self.service.outbox}"
        for flags in [[db], [db, outbox, "--smtp=smtp://x"], [db, "--smtp=http://a:hunter2@x"],
                      [db, outbox, "--listen=8080"], [db, outbox, "--listen=%s:%d" % self.service.address],
                      [db, outbox, "--mail-from=nobody"], [db, outbox, "--web=/no/such"],
                      [db, outbox, "--listen=127.0.0.1:0", "--public-url=happo.example"],
                      ["--db=/no/such/arena.db", outbox], ["--db=postgresql://a:hunter2%zz@x/y", outbox]]:
            with self.subTest(flags=flags):
                result = run("serve", *flags)
                self.assertGreater(result.returncode, 0)
                self.assertNotIn("hunter2", result.stderr)


class OperationOnPostgres(Operation, OnPostgres):
    def test_a_stopped_database_is_a_503_until_it_is_back(self):
        player = self.service.new_player()
        player.put("/v1/arenaData/me", record(m0_Tactics=13))
        self.postgres.crash()
        try:
            started_meanwhile = self.start()
            for reply in (player.get("/healthz"), player.get("/v1/arenaData"), player.log_in(player.mail),
                          started_meanwhile.client().get("/healthz")):
                self.assertRefused(reply, 503)
        finally:
            self.postgres.start()
        for service in (self.service, started_meanwhile):
            self.assertEqual(player.through(service).own_record()["m0_Tactics"], 13)


if __name__ == "__main__":
    unittest.main()
