"""The picture baker, on small manifests of its own and on the game's."""

import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
sys.path.insert(0, str(ASSETS))

from baker.__main__ import Baker
from baker.errors import BakeError
from baker.manifest import read_palettes, read_sprites


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.sources = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baked = self.sources / "baked"
        (self.sources / "pictures").mkdir()
        for name in ("package.json", "palettes.txt"):
            shutil.copy(ASSETS / name, self.sources)

    def bake(self, manifest):
        """The baked sprites by path, cut from their pages as a host would."""
        (self.sources / "pictures/test.txt").write_text(manifest)
        Baker(self.sources).bake(self.baked)
        sprites = {}
        for line in (self.baked / "index.txt").read_text().splitlines():
            path, file, *numbers = line.split()
            x, y, width, height = map(int, numbers)
            with Image.open(self.baked / file) as page:
                sprites[path] = page.convert("RGBA").crop((x, y, x + width, y + height))
        return sprites

    def test_the_index_leads_to_each_picture(self):
        sprites = self.bake(
            "[Big tile 256]\n[Small tile 64 padded]\n7 plain-circle fire\n8 plain-circle water"
        )
        self.assertCountEqual(sprites, ["Big/7", "Big/8", "Small/007", "Small/008"])
        for path, picture in sprites.items():
            red, _, blue, alpha = picture.getpixel((picture.width // 2, picture.height // 2))
            self.assertEqual((red > blue, alpha), (path.endswith("7"), 255), path)
            self.assertEqual(picture.getpixel((0, 0))[3], 0, path)

    def test_a_white_glyph_is_white_even_where_it_is_clear(self):
        gear = self.bake("[Icon glyph 64]\ngear cog white")["Icon/gear"]
        self.assertGreater(min(low for low, _ in gear.convert("RGB").getextrema()), 240)

    def test_baking_again_touches_only_what_changed(self):
        self.bake("[Big tile 256]\nkept cog fire\nedited cog fire\ndropped cog fire")
        written = (self.baked / "Big-kept.png").stat().st_mtime_ns
        sprites = self.bake("[Big tile 256]\nkept cog fire\nedited cog water")
        self.assertEqual((self.baked / "Big-kept.png").stat().st_mtime_ns, written)
        self.assertNotEqual(sprites["Big/edited"].tobytes(), sprites["Big/kept"].tobytes())
        self.assertFalse((self.baked / "Big-dropped.png").exists())

    def test_a_mistake_is_reported_with_its_line(self):
        for line, complaint in [
            ("b cogg white", "no glyph 'cogg'.*cog"),
            ("b cog beige", "no palette 'beige'"),
            ("b cog white shiny", "no option 'shiny'"),
            ("b cog", "expected"),
            ("a cog fire", "Icon/a is already at .*:2"),
            ("[Icon round 64]", "expected"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(BakeError, f"txt:3: .*{complaint}"):
                self.bake(f"[Icon glyph 64]\na cog white\n{line}")


class MonsterPicturesTest(unittest.TestCase):
    def test_each_kind_has_a_look_of_its_own_in_the_colours_of_its_element(self):
        palettes = read_palettes(ASSETS / "palettes.txt")
        sprites = read_sprites(ASSETS / "pictures", palettes)
        monsters = [sprite for sprite in sprites if sprite.atlas.name == "MonsterImage"]
        rows = (ROOT / "catalogue/monster_rows.cpp").read_text(encoding="utf-8")
        elements = re.findall(r'\{ *(\d+), ".+", +(\w+),', rows)

        self.assertEqual(
            {monster.name: monster.palette for monster in monsters},
            {kind: palettes[element.lower()] for kind, element in elements},
        )
        looks = {(monster.glyph, monster.behind, monster.grand) for monster in monsters}
        self.assertEqual(len(looks), len(monsters))


if __name__ == "__main__":
    unittest.main()
