"""No two monsters share a body and head, whatever their colours, parts in hand or hats.

Each kind's body and head are drawn alone, as the baker places them, on one page; what is compared is
where their outlines run, light and dark aside, so that a kind drawn again in other tones, or given
another weapon, still matches the kind it was copied from.
"""

import io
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
from baker.manifest import read_palettes, read_sprites, read_tones
from baker.monster import figure
from baker.painter import Painter
from baker.tools import run

SIDE = 64  # pixels a side that a body and head are compared at
COLUMNS = 32
# How closely two outlines match: 1 the same, about .5 two kinds of one body with other heads. Kinds of
# one body whose heads differ only in a gem or a scar match past MOST_LIKE; a wolf and a unicorn, .72.
MOST_LIKE = 0.9
# A kind made only by fusion is more than a parent with a crown: its body and head stay further off.
LIKE_A_PARENT = 0.8


def outlines(monsters, painter):
    """Each kind's body and head, as where its edges run, each a list of zero-mean, unit-spread values."""
    cells = []
    for place, monster in enumerate(monsters):
        bare = replace(monster, parts=tuple(p for p in monster.parts if p[0] == "head"), grand=False)
        drawn = re.sub(r'<ellipse cx="256" cy="462"[^>]*/>', "", figure(bare, painter._drawing))
        drawn = re.sub(r'( id="|url\(#|href="#)', rf"\g<1>k{monster.name}-", drawn)
        x, y = place % COLUMNS * 512, place // COLUMNS * 512
        cells.append(f'<svg x="{x}" y="{y}" width="512" height="512" viewBox="0 0 512 512">{drawn}</svg>')
    rows = -(-len(monsters) // COLUMNS)
    page = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {COLUMNS * 512} {rows * 512}" '
        f'width="{COLUMNS * SIDE}" height="{rows * SIDE}">{"".join(cells)}</svg>'
    )
    drawn = Image.open(io.BytesIO(run("rsvg-convert", input=page.encode()))).convert("RGBA")
    white = Image.new("RGBA", drawn.size, "white")
    white.alpha_composite(drawn)
    grey = white.convert("L")
    shapes = {}
    for place, monster in enumerate(monsters):
        x, y = place % COLUMNS * SIDE, place // COLUMNS * SIDE
        edges = list(grey.crop((x, y, x + SIDE, y + SIDE)).filter(ImageFilter.FIND_EDGES).getdata())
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

    def test_the_check_sees_a_copy_in_other_colours_and_parts(self):
        original, other = self.monsters[0], self.monsters[1]
        copy = replace(other, name="9999", glyph=original.glyph,
                       parts=tuple(p for p in other.parts if p[0] != "head")
                       + tuple(p for p in original.parts if p[0] == "head"))
        shapes = outlines([original, copy, other], self.painter)
        self.assertGreater(likeness(shapes[original.name], shapes[copy.name]), MOST_LIKE)
        self.assertLess(likeness(shapes[original.name], shapes[other.name]), MOST_LIKE)


if __name__ == "__main__":
    unittest.main()
