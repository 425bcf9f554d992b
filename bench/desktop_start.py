"""How soon the desktop game shows its first frame, beside a bare window painted the same way, and
what it takes to sit on a screen: the title, the base, a dungeon's map, and a battle waiting for a
command while its monsters breathe.

    PYTHONPATH=tests /usr/bin/python3 bench/desktop_start.py [--against OTHER_BUILD_FOLDER]

With --against, another build's game is measured in the same run, turn about with this one.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from desktop.screen import VirtualScreen
from play.player import BUILD, Player
from play.runs import BATTLE, run

IDLE_SECONDS = 30
STARTS = 7
WIDTH, HEIGHT = 506, 900


def start(screen, program, *flags):
    screen.games.append(subprocess.Popen([program, *flags], env=screen.environment))
    return screen.games[-1]


def first_frame(program, *flags):
    """From the start of the process to the first grab of the screen that is not black."""
    with VirtualScreen("500x900") as screen:
        began = time.monotonic()
        start(screen, program, *flags)
        while not screen.picture().getbbox():
            pass
        return time.monotonic() - began


def processor_seconds(game):
    user, system = Path(f"/proc/{game.pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def idle_share(game):
    time.sleep(3)
    before = processor_seconds(game)
    time.sleep(IDLE_SECONDS)
    return (processor_seconds(game) - before) / IDLE_SECONDS


def centre(widget):
    """Where a widget of the canvas lies in the window."""
    x, y, width, height = widget["rect"]
    return WIDTH / 2 + (x + width / 2) * WIDTH / 900, HEIGHT / 2 - (y + height / 2) * WIDTH / 900


def way_into_battle(save, folder):
    """Puts a run before a battle room behind `save`, and finds in the window the four taps that lead
    from the title into the battle. A twin takes them on a copy."""
    keys = run(here=BATTLE) | {"Agreement": 1, "TutorialStep": 13, "NormalBattleAutoFlag": 0}
    with Player(keys, save=save, size=f"{WIDTH}x{HEIGHT}") as first:
        first.wait_for_scene("Awake")
    twin_save = Path(folder, "twin.db")
    shutil.copy(save, twin_save)
    taps = []
    with Player(save=twin_save, size=f"{WIDTH}x{HEIGHT}") as twin:
        twin.wait_for_scene("Awake")
        for name in ("GameStart", "Continue/Yes", "Rooms/Here", "Sortie/Start"):
            twin.wait_until(lambda: twin.can_tap(name))
            taps.append(centre(twin.screen().find(name, tappable=True)))
            twin.tap(name)
    return taps


def start_button(save):
    """Puts the tutorial behind `save`, and finds the title's start button in the window."""
    with Player({"Agreement": 1, "TutorialStep": 13}, save=save, size=f"{WIDTH}x{HEIGHT}") as twin:
        twin.wait_for_scene("Awake")
        _, y, _, height = twin.screen().find("GameStart")["rect"]
    return WIDTH / 2, HEIGHT / 2 - (y + height / 2) * WIDTH / 900


def at_rest(build, folder, save, dungeon_save, button, taps):
    """The shares of a core on each screen, and the peak resident on the title and in the base."""
    with VirtualScreen() as screen:
        return on_each_screen(screen, build, Path(tempfile.mkdtemp(dir=folder)), save, dungeon_save,
                              button, taps)


def on_each_screen(screen, build, folder, save, dungeon_save, button, taps):
    shares = {}
    game = start(screen, build / "happo", "--save", shutil.copy(save, Path(folder, "now.db")))
    screen.place(WIDTH, HEIGHT)
    shares["on the animated title"] = idle_share(game)
    screen.click(*button)
    shares["at rest in the base"] = idle_share(game)
    peak = int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]) // 1024
    game.terminate()
    game.communicate()

    title, resume, room, begin = taps
    game = start(screen, build / "happo", "--save", shutil.copy(dungeon_save, Path(folder, "now.db")))
    screen.place(WIDTH, HEIGHT)
    time.sleep(3)
    for tap in title, resume:
        screen.click(*tap)
        time.sleep(2)
    shares["at rest on a dungeon's map"] = idle_share(game)
    screen.click(*room)
    time.sleep(2)
    screen.click(*begin)
    time.sleep(4)  # the banner
    shares["waiting for a command in battle"] = idle_share(game)
    game.terminate()
    game.communicate()
    return shares, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--against", type=Path, help="another build folder, measured alike")
    builds = {"this build": BUILD}
    if against := parser.parse_args().against:
        builds["the other"] = against.resolve()
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")

    with tempfile.TemporaryDirectory() as folder:
        save = Path(folder, "save.db")
        button = start_button(save)
        starts = {name: [] for name in (*builds, "a bare window")}
        for _ in range(STARTS):
            for name, build in builds.items():
                starts[name].append(first_frame(build / "happo", "--save", shutil.copy(save, Path(folder, "first.db"))))
            starts["a bare window"].append(first_frame(BUILD / "bare-window"))
        bare = statistics.median(starts["a bare window"])
        for name, times in starts.items():
            median = statistics.median(times)
            print(f"first frame, {name}: {median * 1000:.0f} ms ({median / bare:.2f}× the bare window)")

        dungeon_save = Path(folder, "dungeon.db")
        taps = way_into_battle(dungeon_save, folder)
        # All at once, so that each build bears the same load of the machine.
        with ThreadPoolExecutor() as pool:
            futures = {name: pool.submit(at_rest, build, folder, save, dungeon_save, button, taps)
                       for name, build in builds.items()}
        results = {name: future.result() for name, future in futures.items()}
        for screen_name in next(iter(results.values()))[0]:
            print(f"{screen_name}: " + ", ".join(f"{name} {shares[screen_name]:.1%}"
                                                   for name, (shares, _) in results.items()) + " of a core")
        print("resident at most, title and base: " +
              ", ".join(f"{name} {peak} MB" for name, (_, peak) in results.items()))
    print(f"load average {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
