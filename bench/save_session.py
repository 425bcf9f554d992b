"""How often a play session commits, how much, and what each commit takes, on a save on disk.

The monkey plays from the soak's saves: in the middle of a run, rich, and on floor 30. It taps far faster than
a person, so its commits a minute are more than a player's. The time of a commit is seen from outside the
driver, between its journal's lines before and after the write, so it holds a little of the pipe's time too.

    PYTHONPATH=tests /usr/bin/python3 bench/save_session.py
"""

import statistics
import time

from play.player import Player
from soak.starts import start

STEPS = 3000
SAVES = {1: "in the middle of a run", 2: "rich", 3: "on floor 30"}

for seed, name in SAVES.items():
    with start(seed, on_disk=True) as (_, save, options), Player(save=save, flags=["--journal"], **options) as player:
        print(f"monkey {STEPS}", file=player.process.stdin, flush=True)
        sizes, costs, played, began = [], [], 0.0, None
        while entry := player.read_answer():
            if "commit" in entry:
                sizes.append(len(entry["commit"]))
                played, began = entry["played"], time.perf_counter()
            elif "saved" in entry and began is not None:
                costs.append(time.perf_counter() - began)
                began = None
            elif "ok" in entry:
                played = max(played, 1)
                break
    print(f"{name}: {len(sizes) / played * 60:.0f} commits a played minute; {statistics.median(sizes)} keys a "
          f"commit as a rule and {statistics.quantiles(sizes, n=20)[-1]:.0f} once in twenty; a commit takes "
          f"{statistics.median(costs) * 1e6:.0f} µs as a rule")
