"""The desktop host, in a real window."""

import os
import subprocess
import unittest

from PIL import Image

from desktop.screen import VirtualScreen
from play.player import BUILD, PlayTest
from server.fixtures import wait_until

WIDTH, HEIGHT = 450, 800
SCALE = WIDTH / 900


class WindowTest(PlayTest):
    def test_it_shows_what_the_driver_shows_and_saves_a_click(self):
        folder = self.folder()
        twin = self.player(size=f"{WIDTH}x{HEIGHT}")
        twin.wait_for_scene("Awake")
        screen = self.enterContext(VirtualScreen())
        game = screen.start("--save", folder / "new/save.db")
        screen.place(WIDTH, HEIGHT)

        x, y, width, height = twin.screen().find("Agreement/Agree")["rect"]
        centre = (WIDTH / 2 + (x + width / 2) * SCALE, HEIGHT / 2 - (y + height / 2) * SCALE)
        middle = [round(edge) for edge in (centre[0] - 60, centre[1] - 20, centre[0] + 60, centre[1] + 20)]

        def looks_like_the_twin():
            twin.shot(folder / "twin.png")
            with Image.open(folder / "twin.png") as expected:
                return screen.picture().crop(middle).tobytes() == expected.convert("RGB").crop(middle).tobytes()

        wait_until(looks_like_the_twin, "the title")
        twin.tap("Agreement/Agree")
        self.assertFalse(looks_like_the_twin())
        screen.click(*centre)
        wait_until(looks_like_the_twin, "the click to show")

        game.terminate()
        self.assertEqual(game.wait(), 0)
        self.assertEqual(self.player(save=folder / "new/save.db").get("Agreement"), 1)

    def test_it_says_when_there_is_no_display(self):
        bare = {"PATH": os.environ["PATH"], "HOME": str(self.folder())}
        result = subprocess.run([BUILD / "happo"], env=bare, capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)


if __name__ == "__main__":
    unittest.main()
