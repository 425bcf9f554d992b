"""How soon the desktop game shows its first frame, and what it takes to sit on a screen: the title,
the base, a dungeon's map, and a battle waiting for a command while its monsters breathe.

    PYTHONPATH=tests /usr/bin/python3 bench/desktop_start.py
"""

import os
import re
import shutil
import statistics
import tempfile
import time
from pathlib import Path

from desktop.screen import VirtualScreen
from play.player import Player
from play.runs import BATTLE, run

IDLE_SECONDS = 10
WIDTH, HEIGHT = 506, 900


def first_frame(save):
    with VirtualScreen("500x900") as screen:
        start = time.monotonic()
        screen.start("--save", save)
        while not screen.picture().getbbox():
            pass
        return time.monotonic() - start


def processor_seconds(game):
    user, system = Path(f"/proc/{game.pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def idle_share(game):
    time.sleep(5)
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


with tempfile.TemporaryDirectory() as folder, VirtualScreen() as screen:
    save = Path(folder, "save.db")
    print(f"first frame: {statistics.median(first_frame(save) for _ in range(5)) * 1000:.0f} ms")

    button = start_button(save)
    game = screen.start("--save", save)
    screen.place(WIDTH, HEIGHT)
    print(f"on the animated title: {idle_share(game):.1%} of a core")
    screen.click(*button)
    print(f"at rest in the base: {idle_share(game):.1%} of a core")
    peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]
    print(f"resident at most: {int(peak) / 1024:.0f} MB")
    game.terminate()
    game.communicate()

    dungeon_save = Path(folder, "dungeon.db")
    title, resume, room, start = way_into_battle(dungeon_save, folder)
    game = screen.start("--save", dungeon_save)
    screen.place(WIDTH, HEIGHT)
    time.sleep(3)
    for tap in title, resume:
        screen.click(*tap)
        time.sleep(2)
    print(f"at rest on a dungeon's map: {idle_share(game):.1%} of a core")
    screen.click(*room)
    time.sleep(2)
    screen.click(*start)
    time.sleep(4)  # the banner
    print(f"waiting for a command in battle: {idle_share(game):.1%} of a core")
