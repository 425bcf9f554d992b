"""The picture baker, on small manifests of its own and on the game's."""

import itertools
import re
import shutil
import sys
import tempfile
import unittest
from dataclasses import replace
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
sys.path.insert(0, str(ASSETS))

from baker.__main__ import Baker
from baker.errors import BakeError
from baker.manifest import read_palettes, read_sprites, read_tones

GLANCE = 24  # pixels a side
# In mean difference of colour, of 255. Drawn kinds share a ground and a way of standing, so they come
# nearer than the flat glyphs of old, which were told apart by brightness at 15; two kinds of one body
# in near tones, such as a grey wolf and a grey badger, came to 10.
LEAST_DIFFERENCE = 11


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.sources = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baked = self.sources / "baked"
        (self.sources / "pictures").mkdir()
        for name in ("package.json", "palettes.txt", "tones.txt"):
            shutil.copy(ASSETS / name, self.sources)

    def bake(self, manifest):
        """The baked sprites by path, cut from their pages as a host would."""
        (self.sources / "pictures/test.txt").write_text(manifest)
        Baker(self.sources).bake(self.baked)
        sprites = {}
        for line in (self.baked / "index.txt").read_text().splitlines():
            path, file, *numbers = line.split()[:6]  # then the same picture baked larger, if any
            x, y, width, height = map(int, numbers)
            with Image.open(self.baked / file) as page:
                sprites[path] = page.convert("RGBA").crop((x, y, x + width, y + height))
        return sprites

    def test_the_index_leads_to_each_picture(self):
        sprites = self.bake(
            "[Big tile 256]\n[Small tile 64 padded]\n7 plain-circle fire\n8 plain-circle water"
        )
        self.assertCountEqual(sprites, ["Big/7", "Big/8", "Small/007", "Small/008"])
        larger = {line.split()[0]: line.split()[6:] for line in (self.baked / "index.txt").read_text().splitlines()}
        self.assertEqual(larger, {"Big/7": [], "Big/8": [], "Small/007": ["Big/7"], "Small/008": ["Big/8"]})
        for path, picture in sprites.items():
            red, _, blue, alpha = picture.getpixel((picture.width // 2, picture.height // 2))
            self.assertEqual((red > blue, alpha), (path.endswith("7"), 255), path)
            self.assertEqual(picture.getpixel((0, 0))[3], 0, path)

    def test_a_picture_of_an_alone_heading_has_a_page_to_itself(self):
        sprites = self.bake("[Icon glyph 64]\na cog white\nb cog white\n[Icon glyph 64 alone]\nc cog white")
        pages = dict(line.split()[:2] for line in (self.baked / "index.txt").read_text().splitlines())
        self.assertEqual(pages["Icon/a"], pages["Icon/b"])
        self.assertEqual(pages["Icon/c"], "Icon-c.png")
        self.assertEqual(sprites["Icon/c"].size, (64, 64))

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

    def test_a_creature_stands_lit_and_outlined_before_its_halo(self):
        sprites = self.bake("[Big creature 256]\nbare plain-circle fire\nhaloed plain-circle fire halo=spark")
        bare, haloed = sprites["Big/bare"], sprites["Big/haloed"]
        beside = (22, 128)  # on the spark's left point, beside the figure
        self.assertGreater(sum(haloed.getpixel(beside)[:3]), sum(bare.getpixel(beside)[:3]) + 60)
        # Lit from above: the figure's top is lighter than its foot, and an outline darker than the
        # ground parts them.
        down = [sum(bare.getpixel((128, y))[:3]) for y in range(12, 244)]
        self.assertGreater(down[56 - 12], down[200 - 12] + 60)
        self.assertLess(min(down), down[0] / 2)
        # The halo stays behind the figure (the two pages' few colours may differ a shade).
        centre = zip(bare.getpixel((128, 128)), haloed.getpixel((128, 128)))
        self.assertLess(max(abs(a - b) for a, b in centre), 8)

    def test_a_monster_wears_its_head_where_its_body_says_in_tones_of_its_own(self):
        parts = self.sources / "pictures/scenes/monsters"
        for folder in ("bodies", "head"):
            (parts / folder).mkdir(parents=True)
        (parts / "bodies/post.svg").write_text(
            '<g head="256 120 1"><rect x="226" y="200" width="60" height="260" fill="$cloth"/></g>')
        (parts / "head/ball.svg").write_text('<circle r="70" fill="$skin"/>')
        sprites = self.bake("[Big monster 256]\n"
                            "red post fire head=ball skin=red-skin cloth=green\n"
                            "blue post fire head=ball skin=blue-skin cloth=green halo=orb")
        for name, warm in (("red", True), ("blue", False)):
            red, green, blue, _ = sprites[f"Big/{name}"].getpixel((128, 64))  # the head
            self.assertEqual(red > blue, warm, name)
            red, green, blue, _ = sprites[f"Big/{name}"].getpixel((128, 170))  # the body
            self.assertGreater(green, max(red, blue), name)
        for line, complaint in [
            ("b post fire head=ball skin=beige", "no tone 'beige'"),
            ("b post fire skin=fair", "needs a head"),
            ("b post fire head=cube", "no scene .*head/cube"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(BakeError, f"txt:2: .*{complaint}"):
                self.bake(f"[Big monster 256]\n{line}")

    def test_a_wing_or_hat_that_reaches_past_the_card_is_drawn_smaller_not_the_whole_figure(self):
        parts = self.sources / "pictures/scenes/monsters"
        for folder in ("bodies", "head", "wings", "top"):
            (parts / folder).mkdir(parents=True)
        (parts / "bodies/post.svg").write_text(
            '<g head="256 150 1" wings="256 300"><rect x="226" y="220" width="60" height="240" fill="$cloth"/></g>')
        (parts / "head/ball.svg").write_text('<circle r="60" fill="$skin"/>')
        (parts / "wings/wide.svg").write_text('<rect x="-270" y="-40" width="540" height="60" fill="$skin"/>')
        (parts / "top/tall.svg").write_text('<rect x="-30" y="-190" width="60" height="140" fill="$skin"/>')
        sprites = self.bake("[Big monster 256]\nplain post fire head=ball cloth=green\n"
                            "winged post fire head=ball wings=wide cloth=green\n"
                            "hatted post fire head=ball top=tall cloth=green")

        def span(name, colour, row=None, column=None):
            """How far the pixels of this colour reach along a row or a column, within the card's rim."""
            picture = sprites[f"Big/{name}"]
            found = [n for n in range(12, 244)
                     if colour(picture.getpixel((n, row) if column is None else (column, n)))]
            return found[-1] - found[0] + 1 if found else 0

        def green(pixel):
            return pixel[1] > max(pixel[0], pixel[2]) + 40

        def skin(pixel):
            return pixel[0] > 180 and pixel[0] > pixel[1] > pixel[2]

        for name in ("winged", "hatted"):
            with self.subTest(name):
                # About 107 pixels tall, give or take the gloss at its ends; the whole figure drawn
                # small enough for the wing or hat would lose 11 or more.
                self.assertAlmostEqual(span(name, green, column=128), span("plain", green, column=128),
                                       delta=5)
        # The wing, 540 units across, is drawn smaller to fit the card, and still reaches well past
        # the body on both sides.
        self.assertTrue(180 < span("winged", skin, row=144) < 232, span("winged", skin, row=144))

    def test_a_mistake_is_reported_with_its_line(self):
        for line, complaint in [
            ("b cogg white", "no glyph 'cogg'.*cog"),
            ("b cog beige", "no palette 'beige'"),
            ("b cog white shiny", "no option 'shiny'"),
            ("b cog white halo=cloud", "no halo 'cloud'.*orb"),
            ("b cog white halo=orb", "only a creature"),
            ("b cog", "expected"),
            ("a cog fire", "Icon/a is already at .*:2"),
            ("[Icon round 64]", "expected"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(BakeError, f"txt:3: .*{complaint}"):
                self.bake(f"[Icon glyph 64]\na cog white\n{line}")


def look(monster):
    """What sets a kind apart at a glance: its body and its head."""
    return monster.glyph, dict(monster.parts)["head"]


def shared_looks(monsters):
    kinds = {}
    for monster in monsters:
        kinds.setdefault(look(monster), []).append(monster.name)
    return {shared: names for shared, names in kinds.items() if len(names) > 1}


class MonsterPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.palettes = read_palettes(ASSETS / "palettes.txt")
        sprites = read_sprites(ASSETS / "pictures", cls.palettes, read_tones(ASSETS / "tones.txt"))
        cls.monsters = [sprite for sprite in sprites if sprite.atlas.name == "MonsterImage"]
        rows = (ROOT / "catalogue/monster_rows.cpp").read_text(encoding="utf-8")
        cls.kinds = {
            kind: (element, family)
            for kind, element, family in re.findall(r'\{ *(\d+), ".+?", +(\w+), +(\w+),', rows)
        }

    def test_each_kind_has_a_look_of_its_own_in_the_colours_of_its_element(self):
        self.assertEqual(
            {monster.name: monster.palette for monster in self.monsters},
            {kind: self.palettes[element.lower()] for kind, (element, _) in self.kinds.items()},
        )
        # Kinds made only by fusion, and only they, are grand.
        self.assertEqual({m.name for m in self.monsters if m.grand},
                         {kind for kind in self.kinds if int(kind) > 1000})

    def test_a_kind_made_only_by_fusion_has_more_parts_than_either_parent(self):
        pairs = (ROOT / "monsters/rules/fusion_pairs.cpp").read_text(encoding="utf-8")
        parts = {monster.name: len(monster.parts) for monster in self.monsters}
        made = re.findall(r"\{ *(10\d\d), +(\d+), +(\d+) \}", pairs)
        self.assertEqual(len(made), sum(int(kind) > 1000 for kind in self.kinds))
        for kind, first, second in made:
            with self.subTest(kind):
                self.assertGreater(parts[kind], max(parts[first], parts[second]))

    def test_no_two_kinds_share_a_body_and_head(self):
        self.assertEqual(shared_looks(self.monsters), {})
        # The check itself: a kind given another's body and head is caught.
        copy = replace(self.monsters[1], glyph=self.monsters[0].glyph, parts=self.monsters[0].parts)
        self.assertEqual(shared_looks([self.monsters[0], copy]),
                         {look(self.monsters[0]): [self.monsters[0].name, copy.name]})

    def test_no_two_kinds_of_one_element_and_family_look_alike_on_a_list_card(self):
        baked = Path(self.enterContext(tempfile.TemporaryDirectory()))
        Baker(ASSETS).bake(baked)
        cards = {}
        for line in (baked / "index.txt").read_text().splitlines():
            path, file, *numbers = line.split()[:6]  # then the same picture baked larger, if any
            atlas, _, name = path.partition("/")
            kind = str(int(name)) if name.isdigit() else ""
            if atlas == "MonsterSortIcon" and kind in self.kinds:
                x, y, width, height = map(int, numbers)
                with Image.open(baked / file) as page:
                    card = page.convert("RGB").crop((x, y, x + width, y + height))
                # What the eye takes in at a glance: light and dark over a coarse grid.
                cards[kind] = card.resize((GLANCE, GLANCE), Image.BOX)

        groups = {}
        for kind, group in self.kinds.items():
            groups.setdefault(group, []).append(kind)
        for group, kinds in groups.items():
            for first, second in itertools.combinations(kinds, 2):
                difference = ImageStat.Stat(ImageChops.difference(cards[first], cards[second]))
                with self.subTest(group=group, kinds=(first, second)):
                    self.assertGreater(sum(difference.mean) / 3, LEAST_DIFFERENCE)


if __name__ == "__main__":
    unittest.main()
