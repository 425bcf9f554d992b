"""No two monsters share a body and head, whatever their colours, parts in hand or hats.

Each kind's body and head are drawn alone, as the baker places them, on one page; what is compared is
where their outlines run, light and dark aside, so that a kind drawn again in other tones, or given
another weapon, still matches the kind it was copied from.

Kinds of one body, and kinds whose heads are one head with other marks, are also looked at as a list
card shows them at a glance, in their own colours but without what they hold or wear on the head: two
that come near there read as one creature whatever the weapon or hat that tells them apart, and so do
two of one body whose heads are one head with another mark.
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
# Kinds at a glance: a figure this many pixels a side, and how far apart their colours must lie on
# average, in CIELAB's steps. Of one body: about 5 for two hooded reapers, 9 for two knights of one
# armour under other helms, 10 for a raptor in other scales with a crest; past 10.5, kinds that read
# as their own, such as a sellsword and a brawler of one build. Of other bodies with heads of one
# root, where the build already tells them apart a little: 8 to 10 for a skeleton and a skeleton in
# armour, or two pale girls in purple with one knot of hair; a skeleton and a skeleton bride, 10.3.
GLANCE, NEAR, NEAR_KIN = 32, 10.4, 10
HEADS = ASSETS / "pictures/scenes/monsters/head"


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


def glances(monsters, painter):
    """Each kind as a list card shows it at a glance, without what it holds or wears on its head, as
    CIELAB values on the grey of a dim card."""
    bare = [replace(monster, parts=tuple(p for p in monster.parts if p[0] not in ("hand", "top")),
                    grand=False)
            for monster in monsters]
    seen = {}
    for monster, drawn in zip(monsters, drawn_alone(bare, painter, GLANCE)):
        grey = Image.new("RGBA", drawn.size, "#808080")
        grey.alpha_composite(drawn)
        seen[monster.name] = list(grey.convert("RGB").convert("LAB").getdata())
    return seen


def apart(first, second):
    """How far apart two glances lie, on average over their pixels."""
    return sum(sum((a - b) ** 2 for a, b in zip(p, q)) ** 0.5 for p, q in zip(first, second)) / len(first)


def root(head):
    """The head that a head is drawn on: one that includes another is that one with a mark or more."""
    while found := re.search(r'include name="monsters/head/([^"]+)"', (HEADS / f"{head}.svg").read_text()):
        head = found[1]
    return head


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

    def test_no_two_kinds_of_one_body_or_head_read_as_one_at_a_glance(self):
        glanced = glances(self.monsters, self.painter)
        head = {monster.name: root(dict(monster.parts)["head"]) for monster in self.monsters}
        found = []
        for first, second in itertools.combinations(self.monsters, 2):
            heads = [head[first.name], head[second.name]]
            one_body, one_head = first.glyph == second.glyph, heads[0] == heads[1]
            if not (one_body or one_head):
                continue
            distance = apart(glanced[first.name], glanced[second.name])
            if (one_body and one_head) or distance < (NEAR if one_body else NEAR_KIN):
                found.append(f"{first.name}/{second.name} {heads[0]}/{heads[1]} {distance:.1f}")
        self.assertEqual(found, [], "kinds that read as one creature")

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

    def test_the_glance_sees_a_copy_with_another_weapon_and_hat(self):
        original = next(m for m in self.monsters if dict(m.parts).keys() >= {"hand", "top"})
        other = next(m for m in self.monsters if m.glyph != original.glyph)
        parts = tuple(p for p in original.parts if p[0] not in ("hand", "top"))
        copy = replace(original, name="9999", parts=parts + (("hand", "club"), ("top", "halo")))
        seen = glances([original, copy, other], self.painter)
        self.assertLess(apart(seen[original.name], seen[copy.name]), NEAR)
        self.assertGreater(apart(seen[original.name], seen[other.name]), NEAR)
        self.assertEqual(root("skull-hood"), "hood")


if __name__ == "__main__":
    unittest.main()
