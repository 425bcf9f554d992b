"""Shows that nothing is lost: monkeys, kills, damaged saves, a full disk, a troubled service, memory."""

import argparse
import os
import subprocess
import sys
import time
import traceback
from collections import Counter
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from soak import damage, memory, phone, trials

TESTS = Path(__file__).resolve().parents[1]


def script(*command):
    result = subprocess.run([sys.executable, "-B", TESTS / command[0], *command[1:]],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    assert result.returncode == 0, result.stdout


def service(seed, long, tally):
    """Even seeds fuzz and kill it on SQLite, and odd ones on PostgreSQL."""
    script("server/soak_test.py", "--seed", str(seed), *["--long"] * long,
           ("SoakOnSqlite", "SoakOnPostgres")[seed % 2])
    tally["database soaked"] += 1


def troubled_service(seed, length, tally):
    script("play/arena_trouble_test.py")


# How many seeds each trial gets, and how long it is with each. The slowest come first.
TRIALS = {
    #                                     short        long
    "service":   (service,                (2, False),  (2, True)),
    "trouble":   (troubled_service,       (1, None),   (1, None)),
    "floors":    (memory.floors,          (1, 8),      (1, 100)),
    "scenes":    (memory.scene_changes,   (1, 8),      (1, 100)),
    "monkey":    (trials.monkey,          (5, 3000),   (100, 10_000)),
    "damage":    (damage.damaged_saves,   (5, 10),     (100, 100)),
    "kills":     (trials.kills,           (5, 3),      (50, 20)),
    "phone-kills": (phone.kills,          (1, 3),      (50, 20)),
    "full-disk": (trials.full_disk,       (5, 2),      (20, 10)),
}

# A soak that did none of one of these has proved less than it claims.
MUST_HAPPEN = {
    "monkey": ("purchase", "run settled", "battle", "floor climbed", "monster gained", "item gained",
               "arena battle", "arena prize", "balance compared", "double tap", "poke during an animation"),
    "kills": ("commit audited",),
    "phone-kills": ("save checked",),
}


def run(name, seed, length):
    tally, began, fault = Counter(), time.monotonic(), None
    try:
        TRIALS[name][0](seed, length, tally)
    except Exception:
        fault = traceback.format_exc(limit=-2)
    return tally, time.monotonic() - began, fault


def plan(names, options):
    """The trials take turns, seed by seed, so that a fault in any of them shows early."""
    jobs = []
    for name in names:
        seeds, length = TRIALS[name][1 if options.short else 2]
        jobs += [(name, options.seed + n, length) for n in range(options.seeds or seeds)]
    return sorted(jobs, key=lambda job: job[1])


def report(name, tally, seconds):
    screens = Counter()
    for deed, count in tally.items():
        if deed.startswith("tap "):
            screens["/".join(deed[4:].replace("Dungeon/Dungeon/", "Dungeon/").split("/")[:2])] += count
    print(f"\n{name}, {seconds:.0f} s in all")
    for deed, count in sorted(tally.items()):
        if not deed.startswith("tap "):
            print(f"{count:12,}  {deed}")
    if name == "monkey":
        print(f"{screens.total():12,}  tap:", ", ".join(f"{screen} {n}" for screen, n in screens.most_common()))


def main():
    parser = argparse.ArgumentParser(prog="tools/soak", description=__doc__)
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help=f"of {', '.join(TRIALS)}; by default all")
    parser.add_argument("--short", action="store_true", help="the form that ./check runs")
    parser.add_argument("--seed", type=int, default=0, help="the first seed")
    parser.add_argument("--seeds", type=int, help="how many, for each trial; 1 repeats a failure")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    names = options.trials or list(TRIALS)
    if unknown := set(names) - set(TRIALS):
        parser.error(f"no such trial: {', '.join(unknown)}")

    began, faults = time.monotonic(), 0
    tallies, seconds = {name: Counter() for name in names}, Counter()
    with ProcessPoolExecutor(options.jobs) as pool:
        jobs = {pool.submit(run, name, seed, length): (name, seed) for name, seed, length in plan(names, options)}
        for job in as_completed(jobs):
            (name, seed), (tally, spent, fault) = jobs[job], job.result()
            tallies[name].update(tally)
            seconds[name] += spent
            if fault:
                faults += 1
                again = f"tools/soak {name}{' --short' * options.short} --seed {seed} --seeds 1"
                print(f"FAILED: {again}\n{fault}", flush=True)
            elif not options.short:
                print(f"passed: {name}, seed {seed}, {spent:.0f} s", flush=True)

    for name in names:
        report(name, tallies[name], seconds[name])
        if not options.seeds and (missed := [deed for deed in MUST_HAPPEN.get(name, ()) if not tallies[name][deed]]):
            faults += 1
            print(f"FAILED: {name} never got as far as {missed}")
    print(f"\n{len(jobs)} trials in {time.monotonic() - began:.0f} s: {faults or 'no'} faults")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())
