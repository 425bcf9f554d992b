"""How soon the desktop game shows its first frame, and what it takes to sit on the title.

    PYTHONPATH=tests /usr/bin/python3 bench/desktop_start.py
"""

import os
import re
import statistics
import tempfile
import time
from pathlib import Path

from desktop.screen import VirtualScreen

IDLE_SECONDS = 10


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


with tempfile.TemporaryDirectory() as folder, VirtualScreen() as screen:
    save = Path(folder, "save.db")
    print(f"first frame: {statistics.median(first_frame(save) for _ in range(5)) * 1000:.0f} ms")

    game = screen.start("--save", save)
    time.sleep(5)
    before = processor_seconds(game)
    time.sleep(IDLE_SECONDS)
    print(f"on the title: {(processor_seconds(game) - before) / IDLE_SECONDS:.1%} of a core")
    peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]
    print(f"resident at most: {int(peak) / 1024:.0f} MB")
