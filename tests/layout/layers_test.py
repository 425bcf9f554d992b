"""Holds the includes to the layers. The linker sees calls, but not what a header alone gives."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CALL = re.search(r"happo_layers\(([^)]*?)\s+RULES\s+([^)]*)\)", (ROOT / "CMakeLists.txt").read_text())
LAYERS, RULES_ONLY = CALL[1].split(), CALL[2].split()
# The rules of each layer that has any, bottom up: the whole folder, or its rules/.
RULES = [layer if layer in RULES_ONLY else f"{layer}/rules" for layer in LAYERS
         if layer in RULES_ONLY or (ROOT / layer / "rules").is_dir()]


def sources(place):
    place = ROOT / place
    assert place.exists(), place
    return [place] if place.is_file() else [*place.rglob("*.h"), *place.rglob("*.cpp")]


def includes(file):
    return re.findall(r'^#include "(.*)"', file.read_text(), re.MULTILINE)


def rules_of(name):
    """The place in RULES that holds a file, if any."""
    return next((place for place in RULES if name.startswith(place + "/")), None)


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

    def test_rules_include_only_the_rules_before_them(self):
        wrong = []
        for depth, place in enumerate(RULES, 1):
            for file in sources(place):
                wrong += [f"{file.relative_to(ROOT)}: {name}" for name in includes(file)
                          if rules_of(name) not in RULES[:depth]]
        self.assertEqual(wrong, [])

    def test_rules_know_nothing_of_widgets(self):
        self.assertIn("battle/rules", RULES)
        for place in RULES:
            with self.subTest(place):
                self.assertNotIn("platform/node.h", reach(sources(place)))

    def test_the_arena_service_includes_only_rules(self):
        # Its settings are generated for the build and hold no code.
        names = {name for file in sources("server") for name in includes(file)
                 if name.split("/")[0] in LAYERS and name != "platform/settings.h"}
        self.assertEqual(sorted(name for name in names if not rules_of(name)), [])


if __name__ == "__main__":
    unittest.main()
