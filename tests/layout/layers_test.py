"""Holds the includes to the layers. The linker sees calls, but not what a header alone gives."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAYERS = re.search(r"happo_layers\((.*?)( RULES .*)?\)", (ROOT / "CMakeLists.txt").read_text(), re.DOTALL)[1].split()
RULES = ("catalogue", "savedata", "skills", "platform/rules", "battle/rules", "monsters/rules", "dungeon/rules",
         "base/rules", "arena/rules")


def sources(place):
    place = ROOT / place
    assert place.exists(), place
    return [place] if place.is_file() else [*place.rglob("*.h"), *place.rglob("*.cpp")]


def includes(file):
    return re.findall(r'^#include "(.*)"', file.read_text(), re.MULTILINE)


def reach(files):
    """Every header that the files include, however indirectly."""
    seen, waiting = set(), [name for file in files for name in includes(file)]
    while waiting:
        name = waiting.pop()
        if name not in seen and (ROOT / name).exists():
            seen.add(name)
            waiting += includes(ROOT / name)
    return seen


class LayersTest(unittest.TestCase):
    def test_a_folder_includes_only_the_standard_library_and_the_folders_before_it(self):
        wrong = []
        for depth, layer in enumerate(LAYERS, 1):
            for file in sources(layer):
                names = [name for name in includes(file) if name.split("/")[0] not in LAYERS[:depth]]
                names += re.findall(r"^#include <(.*[./].*)>", file.read_text(), re.MULTILINE)
                wrong += [f"{file.relative_to(ROOT)}: {name}" for name in names]
        self.assertEqual(wrong, [])

    def test_rules_know_nothing_of_widgets(self):
        for place in RULES:
            with self.subTest(place):
                self.assertNotIn("platform/node.h", reach(sources(place)))


if __name__ == "__main__":
    unittest.main()
