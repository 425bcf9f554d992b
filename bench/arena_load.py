#!/usr/bin/python3
"""Measures the arena service with wrk on loopback, and prints the figures as Markdown.

Build `happo-arena` first. Installs PostgreSQL's server, nginx and wrk where they are missing.
Exits with 1 when a figure misses its target. `--only scale` measures only the rate runs of many
players on one PostgreSQL, and `--only reads` only the rest.
"""

import argparse
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack, contextmanager
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests"))

from server.fixtures import Postgres, Service, wait_until
from rate_load import play

FEW, MANY = 1_000, 1_000_000
CONNECTIONS = 1_000
PLAYERS, PROCESSES, PLAY_SECONDS = 256, 4, 10
RATING_LIMIT = 1_000_000  # as in arena/record_rules.h
COUNT = "/v1/arenaData/count?above=%d"
WINDOW = "/v1/arenaData?skip=%d&limit=40"

# Asks for a random number of a range each time, and reports on one line.
WRK_SCRIPT = """
function init(args)
  requests = {}
  local low, high = tonumber(args[2]), tonumber(args[3])
  for i = 1, 5000 do requests[i] = wrk.format(nil, string.format(args[1], math.random(low, high))) end
end
function request() return requests[math.random(#requests)] end
function done(summary, latency)
  local e = summary.errors
  print("figures", summary.requests / summary.duration * 1e6, latency:percentile(50),
        e.connect + e.read + e.write + e.status + e.timeout)
end
"""

NGINX_CONFIG = """
daemon off; pid nginx.pid; worker_processes auto; worker_rlimit_nofile 8192;
events { worker_connections 4096; }
http {
  access_log off; keepalive_requests 1000000000;
  client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
  server { listen 127.0.0.1:%d reuseport; location / { return 200 '{"count":123}'; } }
}
"""


@dataclass
class Figures:
    per_second: float
    median_microseconds: float
    errors: float


class Bench:
    def __init__(self, folder, rounds):
        self.folder, self.rounds, self.missed = folder, rounds, False
        (folder / "wrk.lua").write_text(WRK_SCRIPT)

    def wrk(self, url, token, path, numbers, connections=1, seconds=1):
        command = ["wrk", f"-t{min(connections, 4)}", f"-c{connections}", f"-d{seconds}s",
                   "--timeout=10s", "-H", f"Authorization: Bearer {token}", "-s", self.folder / "wrk.lua",
                   url, "--", path, *map(str, numbers)]
        output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
        return Figures(*map(float, re.search(r"figures(.*)", output)[1].split()))

    def report(self, what, figure, target="", met=True):
        self.missed |= not met
        print(f"| {what} | {figure} | {target}{'' if met else ' (MISSED)'} | {os.getloadavg()[0]:.1f} |",
              flush=True)

    def scaling(self, name, small, large):
        small.run("seed", FEW)
        started = time.monotonic()
        large.run("seed", MANY)
        took = time.monotonic() - started
        self.report(f"{name}: seeding {MANY:,}", f"{took:.1f} s", "under 60 s", took < 60)

        tokens = {service: service.new_player().token for service in (small, large)}
        for what, path, numbers in [
                ("rank count, any rating", COUNT, lambda size: (800, 2000)),
                ("rank count, last place", COUNT, lambda size: (800, 800)),
                ("window, any rank", WINDOW, lambda size: (0, size - 40)),
                ("window, first place", WINDOW, lambda size: (0, 0)),
                ("window, last place", WINDOW, lambda size: (size - 40, size - 40))]:
            # In turns, and the best of each, so that other work on the machine does not pass for growth.
            rounds = [[self.wrk(service.url, tokens[service], path, numbers(size))
                       for service, size in ((small, FEW), (large, MANY))] for _ in range(self.rounds)]
            few, many = (min(runs, key=lambda run: run.median_microseconds) for runs in zip(*rounds))
            errors = sum(run.errors for runs in rounds for run in runs)
            ratio = many.median_microseconds / few.median_microseconds
            self.report(f"{name}: {what}, {FEW:,} → {MANY:,} records",
                        f"{few.median_microseconds:.0f} → {many.median_microseconds:.0f} µs, {ratio:.2f}×",
                        "at most 3×", ratio <= 3 and not errors)

    def crowd(self, name, service):
        token = service.new_player().token
        # In turns, and the best of each, so that a spell of other work on the machine weighs on both.
        fixed_runs, our_runs = [], []
        for _ in range(self.rounds):
            with self.nginx() as url:
                fixed_runs.append(self.wrk(url, token, COUNT, (800, 2000), CONNECTIONS, seconds=5))
            our_runs.append(self.wrk(service.url, token, COUNT, (800, 2000), CONNECTIONS, seconds=5))
        fixed, ours = (max(runs, key=lambda run: run.per_second) for runs in (fixed_runs, our_runs))
        share = ours.per_second / fixed.per_second
        status = Path(f"/proc/{service.process.pid}/status").read_text()
        megabytes = int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024
        errors = sum(run.errors for run in our_runs)

        what = f"{name}: {CONNECTIONS:,} connections"
        self.report(f"{what}, rank counts a second",
                    f"{ours.per_second:,.0f}, {share:.0%} of nginx's {fixed.per_second:,.0f}",
                    "half or more", share >= 0.5)
        self.report(f"{what}, errors", f"{errors:.0f}", "none", not errors)
        self.report(f"{what}, peak resident", f"{megabytes:.0f} MB", "under 200 MB", megabytes < 200)

    def scale(self, postgres):
        """Rate runs a second on one database, through one process and through several."""
        db = postgres.new_database()
        with ExitStack() as stack:
            services = [stack.enter_context(Service(db)) for _ in range(PROCESSES)]
            services[0].run("seed", 1000)
            house = services[0].new_player("House")
            decks = [{key: value for key, value in record.items() if key not in ("Rate", "NickName", "userName")}
                     for record in house.get("/v1/arenaData", skip=0, limit=100).json["results"]]
            with ThreadPoolExecutor(4 * PROCESSES) as pool:
                players = list(pool.map(lambda n: services[n % PROCESSES].new_player(), range(PLAYERS)))
            # In turns, so that other work on the machine weighs on both alike.
            rounds = [{count: play([service.address for service in services[:count]],
                                   [player.headers for player in players], decks, PLAY_SECONDS)
                       for count in (1, PROCESSES)} for _ in range(max(2, self.rounds - 1))]
            one, many = (max(runs[count] for runs in rounds) for count in (1, PROCESSES))
            measured = lambda count: ", ".join(f"{runs[count]:.0f}" for runs in rounds)
            what = f"PostgreSQL: {PLAYERS} players' rate runs a second"
            self.report(f"{what}, 1 process", measured(1))
            self.report(f"{what}, {PROCESSES} processes", measured(PROCESSES),
                        "at least 240, and twice one process's", many >= 240 and many >= 2 * one)
            wrong = self.wrong_ranks(postgres, db, house)
            self.report("PostgreSQL: ranks that differ from a count of the records afterwards", f"{wrong}",
                        "none", not wrong)

    def wrong_ranks(self, postgres, db, player):
        """The prefixes whose counts and the ratings whose rank counts are not the records' own."""
        sql = lambda statement: postgres.sql(db, statement).split()
        wrong = 0
        for shift in sql("SELECT DISTINCT shift FROM rank_counts"):
            counted = sql(f"SELECT prefix, SUM(records) FROM rank_counts WHERE shift = {shift}"
                          " GROUP BY 1 HAVING SUM(records) <> 0 ORDER BY 1")
            recounted = sql(f"SELECT position >> {shift}, COUNT(*) FROM records GROUP BY 1 ORDER BY 1")
            wrong += len(set(counted) ^ set(recounted))
        ratings = sorted({int(r) for r in sql(f"SELECT {RATING_LIMIT} - (position >> 32) FROM records")})
        for rating in [ratings[0] - 1, *ratings[::max(1, len(ratings) // 200)], ratings[-1]]:
            above = sql(f"SELECT COUNT(*) FROM records WHERE position < {RATING_LIMIT - rating} :: BIGINT << 32")
            wrong += player.get("/v1/arenaData/count", above=rating).json["count"] != int(above[0])
        return wrong

    @contextmanager
    def nginx(self):
        with socket.create_server(("127.0.0.1", 0)) as probe:
            port = probe.getsockname()[1]
        (self.folder / "nginx.conf").write_text(NGINX_CONFIG % port)
        process = subprocess.Popen(["/usr/sbin/nginx", "-p", self.folder, "-c", "nginx.conf", "-e", "stderr"])
        try:
            wait_until((self.folder / "nginx.pid").exists, "nginx to start")
            yield f"http://127.0.0.1:{port}"
        finally:
            process.terminate()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=3, help="of each timing; the best counts")
    parser.add_argument("--only", choices=("reads", "scale"))
    options = parser.parse_args()
    subprocess.run([ROOT / "tools/install", "check", "bench"], check=True)

    print("| What | Measured | Target | Load average |\n|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder, Postgres() as postgres:
        bench = Bench(Path(folder), options.rounds)
        if options.only != "scale":
            for name, new_database in (("SQLite", lambda: None), ("PostgreSQL", postgres.new_database)):
                with Service(new_database()) as small, Service(new_database()) as large:
                    bench.scaling(name, small, large)
                    bench.crowd(name, large)
        if options.only != "reads":
            bench.scale(postgres)
    return int(bench.missed)


if __name__ == "__main__":
    sys.exit(main())
