"""The layout audit fails on each kind of fault that it looks for, each shown by a small screen, and
passes the same screen mended."""

import unittest

from play.player import Screen


def screen(*widgets):
    return Screen({"scene": "Start", "widgets": list(widgets)})


def widget(path, x, y, width, height, **more):
    return {"path": path, "rect": [x, y, width, height], **more}


def text(path, x, y, width, height, words, lines=(), font=30):
    return widget(path, x, y, width, height, text=words, font=font,
                  **({"lines": list(lines)} if lines else {}))


CARD_PICTURE = widget("Roster/Slot0/Picture", 0, 0, 200, 200, sprite="MonsterImage/12")
LOG = widget("Battle/Log", -400, 0, 800, 300)
PANE = widget("Sortie/Monsters/_", -420, -300, 840, 600, panel=True)
CARD = widget("Sortie/Monsters/Slot0", -410, 0, 260, 290, tappable=True)


LOG_PANE = widget("Battle/_", -410, -10, 820, 320, panel=True)
EMBLEM = widget("Battle/_#1", -64, 86, 128, 128, sprite="Icon/swords")
# Each row a band across the pane, with a short figure at one end.
LOG_ROWS = [part for row in range(6) for part in (
    widget(f"Battle/Log/Row{row}", -400, 250 - 50 * row, 800, 46),
    text(f"Battle/Log/Row{row}/Text", -350, 250 - 50 * row, 60, 46, "50"))]


def BOXED(words, lines=()):
    """A label in a box of its own, with room for a dozen lines."""
    return text("Info/Description", -420, -300, 840, 600, words, lines) | {"panel": True}


class AuditTest(unittest.TestCase):
    def assertFlags(self, words, faulty, mended):
        flaws = faulty.flaws()
        self.assertTrue(any(words in flaw for flaw in flaws), f"{words!r} not among {flaws}")
        self.assertEqual(mended.flaws(), [])

    def test_a_text_or_a_badge_over_a_card_picture(self):
        corner_mark = widget("Roster/Slot0/Element", 0, 160, 40, 40, sprite="Element/1")
        for what, faulty, mended in [
            ("a text", text("Roster/Slot0/ID", 10, 150, 120, 40, "ID 272"),
             text("Roster/Slot0/ID", 10, 210, 120, 40, "ID 272")),
            ("a badge", widget("Roster/Slot0/Command/Skill", 72, 20, 56, 56, sprite="SkillIcon/043"),
             widget("Roster/Slot0/Command/Skill", 72, -60, 56, 56, sprite="SkillIcon/043")),
        ]:
            with self.subTest(what):
                self.assertFlags("over Roster/Slot0/Picture", screen(CARD_PICTURE, corner_mark, faulty),
                                 screen(CARD_PICTURE, corner_mark, mended))

    def test_a_figure_larger_than_the_pictures_may_stand_before_them(self):
        pictures = [widget(f"Title/Emblem/{kind}", x, 0, 94, 94, sprite=f"MonsterImage/{kind}")
                    for kind, x in ((227, -100), (235, 0))]
        goddess = widget("Title/Emblem/Goddess", -140, -90, 281, 281, sprite="Figure/goddess")
        self.assertEqual(screen(*pictures, goddess).flaws(), [])

    def test_a_picture_drawn_from_too_few_pixels(self):
        def shown(side, sprite, pixels, scale=1, largest=420, frame=None):
            shown = screen(widget("Roster/Slot0/Picture", 0, 0, frame or side, frame or side, sprite=sprite,
                                  drawn=[side, side], pixels=[pixels] * 2, largest=[largest] * 2))
            shown.scale = scale
            return shown

        for what, side, scale in [("on a large card", 280, 1), ("in a window of twice the pixels", 140, 2)]:
            with self.subTest(what):
                self.assertFlags("drawn 1.9 times its 144 pixels", shown(side, "MonsterSortIcon/012", 144, scale),
                                 shown(side, "MonsterSortIcon/012", 420, scale))
        self.assertEqual(shown(180, "MonsterSortIcon/012", 144).flaws(), [], "a little larger")
        # The largest bake is made for the canvas: a window of more pixels cannot ask for more.
        self.assertFlags("drawn 1.4 times its 420 pixels", shown(600, "MonsterImage/12", 420),
                         shown(540, "MonsterImage/12", 420, scale=2))
        # A picture baked at one size is its own largest bake.
        self.assertFlags("drawn 5.9 times its 144 pixels", shown(850, "Icon/flag", 144, largest=144),
                         shown(180, "Icon/flag", 144, largest=144))
        # What counts is the size it is drawn at, not the frame that holds it.
        self.assertEqual(shown(180, "Icon/chest", 144, largest=144, frame=460).flaws(), [])
        backdrop = widget("BackGround", -450, -1000, 900, 2000, sprite="Backdrop/1", drawn=[900, 2000],
                          pixels=[450, 1000], largest=[450, 1000])
        self.assertEqual(screen(backdrop).flaws(), [], "a soft painting behind everything")

    def test_a_battle_card_over_the_log(self):
        lunging = widget("Battle/Battler3/Picture", -100, 250, 200, 200, sprite="MonsterImage/4")
        standing = widget("Battle/Battler3/Picture", -100, 310, 200, 200, sprite="MonsterImage/4")
        self.assertFlags("over the log", screen(LOG, lunging), screen(LOG, standing))

    def test_a_card_that_stretches_rather_than_show_its_picture_larger(self):
        def cell(height, picture):
            """A cell of the book, 200 wide: a head, the picture's frame and a name."""
            top = height - 30
            return screen(widget("Book/Cells/Monster0", 0, 0, 200, height, panel=True),
                          text("Book/Cells/Monster0/ID", 4, top, 192, 30, "ID 12"),
                          widget("Book/Cells/Monster0/Icon", 4, 30, 192, picture, sprite="MonsterSortIcon/012"),
                          text("Book/Cells/Monster0/Name", 4, 0, 192, 30, "ソード"))

        for what, words, faulty, mended in [
            ("a tall band", "a card 30% bare", cell(380, 320), cell(260, 200)),
            ("a short picture", "a picture of 80 in a frame of 192 by 80", cell(140, 80), cell(180, 120)),
        ]:
            with self.subTest(what):
                self.assertFlags(words, faulty, mended)

    def test_a_panel_mostly_empty(self):
        for what, faulty, mended in [
            ("a reserve of one in a tray for six", screen(PANE, CARD),
             screen(PANE, CARD, {**CARD, "path": "Sortie/Monsters/Slot1", "rect": [-130, 0, 260, 290]},
                    {**CARD, "path": "Sortie/Monsters/Slot2", "rect": [150, -290, 260, 290]})),
            ("one line in a tall box", screen(BOXED("説明")),
             screen(BOXED("説明\n" * 12, ["説明\n"] * 12))),
            ("a battle's log with no rows yet", screen(LOG_PANE, EMBLEM, LOG),
             screen(LOG_PANE, EMBLEM, LOG, *LOG_ROWS)),
        ]:
            with self.subTest(what):
                self.assertFlags("empty", faulty, mended)

    def test_an_empty_list_that_says_so_is_not_bare(self):
        note = widget("Sortie/Monsters/Empty", -200, -100, 400, 200)
        self.assertEqual(screen(PANE, note).flaws(), [])

    def test_a_line_that_breaks_japanese_wrongly(self):
        name = "Roster/Slot0/Name"
        for words, faulty, mended in [
            ("begins with ン", ["ブレイズドラゴ", "ン"], ["ブレイズ", "ドラゴン"]),
            ("begins with ー", ["アーチャ", "ー"], ["アーチャー", "の弓"]),
            ("begins with 。", ["上昇する", "。"], ["上昇", "する。"]),
            ("parts a word", ["ATKが上", "昇する"], ["ATKが", "上昇する"]),
            ("parts a word", ["はブレイズドラ", "ゴンです"], ["は", "ブレイズドラゴンです"]),
        ]:
            with self.subTest(faulty):
                self.assertFlags(words, screen(text(name, 0, 0, 200, 80, "".join(faulty), faulty)),
                                 screen(text(name, 0, 0, 200, 80, "".join(mended), mended)))

    def test_a_line_feed_may_come_anywhere_and_a_word_too_long_for_a_line_may_part(self):
        name = "Event/Words"
        for lines in (["スキル\n", "スロット"], ["49", "27"]):
            with self.subTest(lines):
                self.assertEqual(screen(text(name, 0, 0, 200, 80, "".join(lines), lines)).flaws(), [])


if __name__ == "__main__":
    unittest.main()
