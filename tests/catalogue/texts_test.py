"""The catalogue as the driver hands it out, and whether the font can show it."""

import subprocess
import unittest

from play.player import BUILD, PlayTest


def font_characters():
    query = ["fc-query", "--format=%{charset}", BUILD / "assets/font.ttf"]
    characters = set()
    for run in subprocess.check_output(query, text=True).split():
        first, _, last = run.partition("-")
        characters.update(map(chr, range(int(first, 16), int(last or first, 16) + 1)))
    return characters


class CatalogueTest(PlayTest):
    def setUp(self):
        self.tables = self.player().send("catalogue")["tables"]

    def test_tables_come_by_name_and_key(self):
        self.assertEqual(self.tables["MonsterName"]["1001"], "セイレーン")
        self.assertEqual(self.tables["MonsterStatusRankATK"]["158"], 8)
        self.assertEqual(self.tables["SkillType"]["80"], 8)
        self.assertEqual(self.tables["RoomRare"]["7"], 600)
        self.assertEqual(self.tables["Tutorial_Line_13"], {})

    def test_the_font_has_every_character(self):
        shown = font_characters() | {"\n"}
        for name, table in self.tables.items():
            for key, text in table.items():
                self.assertFalse(set(str(text)) - shown, f"{name}[{key}]")


if __name__ == "__main__":
    unittest.main()
