"""The glyph set that package.json names, installed on first use."""

import difflib
import json
import shutil
from pathlib import Path

from .cache import cached
from .errors import BakeError
from .tools import run

SIZE = 512  # Every glyph is drawn in a square of this side.


class Glyphs:
    def __init__(self, package_json: Path):
        def install(folder: Path) -> None:
            print("Installing the glyph set with npm", flush=True)
            folder.mkdir()
            shutil.copy(package_json, folder)
            run("npm", "install", "--ignore-scripts", "--no-audit", "--no-fund", cwd=folder)

        folder = cached("glyphs", package_json.read_bytes(), install)
        icons = folder / "node_modules/@iconify-json/game-icons/icons.json"
        self._icons = json.loads(icons.read_bytes())["icons"]

    def find(self, word: str) -> list[str]:
        return [name for name in self._icons if word in name]

    def outline(self, name: str) -> str:
        """The glyph as SVG that takes its paint from the element around it."""
        if name not in self._icons:
            near = ", ".join(difflib.get_close_matches(name, self._icons, n=5, cutoff=0.4))
            raise BakeError(f"there is no glyph '{name}' (nearest: {near})")
        return self._icons[name]["body"].replace(' fill="currentColor"', "")
