"""The rate-run benchmark's players, against a service of our own that answers in pieces."""

import json
import socket
import socketserver
import sys
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))

from rate_load import play

RUN_LENGTH = 7  # a beginning, five battles and an end


class Answers(socketserver.StreamRequestHandler):
    def handle(self):
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        while line := self.rfile.readline():
            path = line.split()[1].decode()
            headers = {}
            while (line := self.rfile.readline()) != b"\r\n":
                name, _, value = line.decode().partition(":")
                headers[name.lower()] = value.strip()
            body = json.loads(self.rfile.read(int(headers["content-length"])))
            player = headers["authorization"], headers["x-forwarded-for"]
            status, answer = self.server.answer(player, path, body)
            answer = answer.encode()
            whole = (f"HTTP/1.1 {status} Whatever\r\ncontent-TYPE: application/json\r\n"
                     f"cOnTeNt-LeNgTh: {len(answer)}\r\n\r\n").encode() + answer
            for piece in (whole[:6], whole[6:40], whole[40:-3], whole[-3:]):
                self.wfile.write(piece)
                time.sleep(0.002)


class Service(socketserver.ThreadingTCPServer):
    """Answers every call, and keeps each player's calls; refuses `refused` with 423."""
    daemon_threads = True

    def __init__(self, refused=None):
        super().__init__(("127.0.0.1", 0), Answers)
        self.refused, self.calls, self.lock = refused, {}, threading.Lock()
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def address(self):
        return self.server_address

    def answer(self, player, path, body):
        with self.lock:
            calls = self.calls.setdefault(player, [])
            calls.append((path, body))
        if (path, body.get("battle")) == self.refused:
            return 423, '{"error":"ほかの挑戦が進んでいます"}'
        if path == "/v1/rateRuns":
            # A string "run" before the key, and a run that has to be escaped in JSON.
            return 200, '{"Rate": 1000, "note": "run", "run" : %s}' % json.dumps(f'{player[1]} "{len(calls)}"')
        return 200, "{}"


class RatePlayers(unittest.TestCase):
    def services(self, count, **options):
        services = [Service(**options) for _ in range(count)]
        for service in services:
            self.addCleanup(service.server_close)
            self.addCleanup(service.shutdown)
        return services

    def test_each_player_plays_whole_runs_of_its_own_and_those_ended_in_time_are_counted(self):
        services = self.services(2)
        players = [{"Authorization": f"Bearer {n}", "X-Forwarded-For": f"10.0.0.{n}"} for n in range(6)]
        decks = [{"m0_ID": 1}, {"m0_ID": 2}, {"m0_ID": 3}]
        rate = play([service.address for service in services], players, decks, 1)

        ended = 0
        for n, player in enumerate(players):
            calls = services[n % 2].calls[tuple(player.values())]
            self.assertEqual(len(calls) % RUN_LENGTH, 0, "a run left unended")
            for start in range(0, len(calls), RUN_LENGTH):
                run = f'{player["X-Forwarded-For"]} "{start + 1}"'
                self.assertEqual(calls[start:start + RUN_LENGTH],
                                 [("/v1/rateRuns", {**decks[n % 3], "FloorElement": 0}),
                                  *(("/v1/rateRuns/battle", {"run": run, "battle": b}) for b in range(5)),
                                  ("/v1/rateRuns/end", {"run": run})])
            ended += len(calls) // RUN_LENGTH
        # Each player's last run may have ended after the time was up, and is not counted.
        self.assertTrue(ended - len(players) <= rate <= ended, (rate, ended))
        self.assertGreater(rate, 0)

    def test_a_refusal_stops_the_players_with_its_path_status_and_body(self):
        service, = self.services(1, refused=("/v1/rateRuns/battle", 1))
        started = time.monotonic()
        refusal = '^/v1/rateRuns/battle: 423 {"error":"ほかの挑戦が進んでいます"}$'
        with self.assertRaisesRegex(RuntimeError, refusal):
            play([service.address], [{"Authorization": "Bearer 0", "X-Forwarded-For": "10.0.0.1"}], [{}], 30)
        self.assertLess(time.monotonic() - started, 10)


if __name__ == "__main__":
    unittest.main()
