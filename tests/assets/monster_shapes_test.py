"""No two monsters share a body and head, whatever their colours, parts in hand or hats.

Each kind's body and head are drawn alone, as the baker places them, on one page; what is compared is
where their outlines run, light and dark aside, so that a kind drawn again in other tones, or given
another weapon, still matches the kind it was copied from.
"""

import itertools
import re
import sys
import unittest
from dataclasses import replace
from pathlib import Path

from PIL import Image, ImageFilter

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
sys.path.insert(0, str(ASSETS))

from baker.glyphs import Glyphs
from baker.manifest import TONED, Palette, read_palettes, read_sprites, read_tones
from baker.monster import drawn_apart, figure, measure_figures
from baker.painter import Painter

SIDE = 64  # pixels a side that a body and head are compared at
# How closely two outlines match: 1 the same, about .5 two kinds of one body with other heads. Kinds of
# one body whose heads differ only in a gem or a scar match past MOST_LIKE; a wolf and a unicorn, .72.
MOST_LIKE = 0.9
# A kind made only by fusion is more than a parent with a crown: its body and head stay further off.
LIKE_A_PARENT = 0.8


def drawn_alone(monsters, painter, side, margin=0):
    """Each figure drawn alone, without its shadow, with `margin` units of room around its card, `side`
    pixels a card."""
    measure_figures(monsters, painter._drawing)
    shadow = r'<ellipse [^>]*fill="#000" opacity=".35"/>'
    figures = [re.sub(shadow, "", figure(monster, painter._drawing)) for monster in monsters]
    return drawn_apart(figures, side * (512 + 2 * margin) // 512, -margin, 512 + 2 * margin)


# Every kind is drawn in the same greys for the comparison, so that a black coat hides no edge that a
# white one shows: what is left is the drawing itself.
GREYS = tuple((tone, "#9a9a9a") for tone in TONED)
GREY = Palette("#c8c8c8", "#8c8c8c", "#505050")


def outlines(monsters, painter):
    """Each kind's body and head, as where its edges run, each a list of zero-mean, unit-spread values."""
    heads = [replace(monster, parts=tuple(p for p in monster.parts if p[0] == "head"), grand=False,
                     tones=GREYS, palette=GREY)
             for monster in monsters]
    shapes = {}
    for monster, drawn in zip(monsters, drawn_alone(heads, painter, SIDE)):
        white = Image.new("RGBA", drawn.size, "white")
        white.alpha_composite(drawn)
        edges = list(white.convert("L").filter(ImageFilter.FIND_EDGES).getdata())
        mean = sum(edges) / len(edges)
        spread = (sum((value - mean) ** 2 for value in edges) / len(edges)) ** 0.5 or 1
        shapes[monster.name] = [(value - mean) / spread for value in edges]
    return shapes


def likeness(first, second):
    return sum(map(float.__mul__, first, second)) / len(first)


class MonsterShapesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        palettes = read_palettes(ASSETS / "palettes.txt")
        sprites = read_sprites(ASSETS / "pictures", palettes, read_tones(ASSETS / "tones.txt"))
        cls.monsters = [sprite for sprite in sprites if sprite.atlas.name == "MonsterImage"]
        cls.painter = Painter(Glyphs(ASSETS / "package.json"), ASSETS / "pictures/scenes")
        cls.shapes = outlines(cls.monsters, cls.painter)
        rows = (ROOT / "monsters/rules/fusion_pairs.cpp").read_text(encoding="utf-8")
        cls.parents = {}
        for child, first, second in re.findall(r"\{ *(10\d\d), +(\d+), +(\d+) \}", rows):
            cls.parents.setdefault(child, set()).update((first, second))

    def alike(self):
        found = {}
        for first, second in itertools.combinations(sorted(self.shapes, key=int), 2):
            match = likeness(self.shapes[first], self.shapes[second])
            related = second in self.parents and first in self.parents[second]
            if match > (LIKE_A_PARENT if related else MOST_LIKE):
                found[first, second] = match
        return found

    def test_no_two_kinds_share_a_body_and_head(self):
        alike = sorted(f"{a}/{b} {m:.2f}" for (a, b), m in self.alike().items())
        self.assertEqual(alike, [], "kinds that share a body and head")

    def test_no_figure_reaches_past_its_card(self):
        # Drawn with room around the card, so that what would be cut off shows, at 4 units a pixel.
        margin, side = 64, 128
        for monster, drawn in zip(self.monsters, drawn_alone(self.monsters, self.painter, side, margin)):
            left, top, right, bottom = drawn.getchannel("A").point(lambda a: 255 if a > 64 else 0).getbbox()
            with self.subTest(monster.name):
                # The card's rim and its rounded clip lie 10 units in from each edge.
                inside = (margin + 10) * side // 512, (margin + 502) * side // 512
                self.assertGreaterEqual(min(left, top), inside[0])
                self.assertLessEqual(max(right, bottom), inside[1])

    def test_the_check_sees_a_copy_in_other_colours_and_parts(self):
        original, other = self.monsters[0], self.monsters[1]
        # In black, as a dark kind of another element would be.
        copy = replace(other, name="9999", glyph=original.glyph, palette=self.monsters[-1].palette,
                       tones=tuple((tone, "#161616") for tone in TONED),
                       parts=tuple(p for p in other.parts if p[0] != "head")
                       + tuple(p for p in original.parts if p[0] == "head"))
        shapes = outlines([original, copy, other], self.painter)
        self.assertGreater(likeness(shapes[original.name], shapes[copy.name]), MOST_LIKE)
        self.assertLess(likeness(shapes[original.name], shapes[other.name]), MOST_LIKE)


if __name__ == "__main__":
    unittest.main()
