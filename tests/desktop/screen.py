"""The desktop game on a virtual screen, with a real mouse and keyboard."""

import os
import subprocess

from PIL import ImageGrab

from play.player import BUILD


class VirtualScreen:
    def __init__(self, size="1280x1000"):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = f":{self.server.stdout.readline().strip()}"
        self.environment = {**os.environ, "DISPLAY": self.name, "SDL_VIDEODRIVER": "x11",
                            "SDL_AUDIODRIVER": "none-such"}
        self.games = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for process in (*self.games, self.server):
            process.terminate()
            process.communicate()

    def start(self, *flags):
        self.games.append(subprocess.Popen([BUILD / "happo", *flags], env=self.environment))
        return self.games[-1]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=120).stdout

    def place(self, width, height):
        """Waits for the game's window, and puts it in the top left corner."""
        window = self.xdotool("search", "--sync", "--onlyvisible", "--class", "happo").split()[0]
        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, width, height)

    def click(self, x, y):
        self.xdotool("mousemove", round(x), round(y), "click", 1)

    def picture(self):
        return ImageGrab.grab(xdisplay=self.name)
