"""Many accounts playing rate runs at once, each on a connection of its own that it keeps.

`play(addresses, players, decks, seconds)` spreads the players over the service processes at those
addresses and has `rate-players` (bench/rate_players.cpp, in the build folder of the tests) play them,
a few threads for all, so that the players cost the machine little beside the service and its database.
It returns the runs ended a second.
"""

import json
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests"))

from server.fixtures import BUILD, PATIENCE

PROGRAM = BUILD / "rate-players"
THREADS = 2


def play(addresses, players, decks, seconds):
    """`players` are header dictionaries that identify each one; returns runs a second, counted
    over `seconds` from the moment that they all begin."""
    lines = []
    for n, headers in enumerate(players):
        host, port = addresses[n % len(addresses)]
        begin = json.dumps({**decks[n % len(decks)], "FloorElement": 0})
        lines.append("\t".join([host, str(port), begin, *(f"{k}: {v}" for k, v in headers.items())]))
    done = subprocess.run([PROGRAM, str(seconds), str(THREADS)], input="".join(f"{line}\n" for line in lines),
                          capture_output=True, encoding="utf-8", errors="replace",
                          timeout=seconds + 2 * PATIENCE)
    if done.returncode:
        raise RuntimeError(done.stderr.strip() or f"{PROGRAM.name} ended with {done.returncode}")
    runs, window = done.stdout.split()
    return int(runs) / float(window)
