"""How soon the desktop game shows its first frame, and what it takes to sit on a screen.

    PYTHONPATH=tests /usr/bin/python3 bench/desktop_start.py
"""

import os
import re
import statistics
import tempfile
import time
from pathlib import Path

from desktop.screen import VirtualScreen
from play.player import Player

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
