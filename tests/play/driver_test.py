"""The driver itself: its commands, its refusals, and its save."""

import subprocess
import unittest

from PIL import Image

from play.arena import CONTENDER
from play.player import BUILD, PlayTest, Refused


def drive(*flags):
    return subprocess.run([BUILD / "happo-drive", *flags], input="", capture_output=True, text=True)


class DriverTest(PlayTest):
    def title(self, **options):
        player = self.player(**options)
        player.wait_for_scene("Awake")
        return player

    def test_a_bad_command_is_refused_and_the_game_goes_on(self):
        player = self.title()
        for command in ("", "dance", "dump it", "tap", "tap No/Such", "swipe up", "type Title/GameStart x",
                        "wait -1", "wait nan", "wait 1e99", "clock soon", "monkey 1.5", "shot /no/such/folder.png",
                        "shot /dev/full", "set Dia", "set Dia [1]", "set Dia 2147483648", "set Dia 1e300", "set Dia " + "[" * 100000):
            with self.subTest(command[:20]), self.assertRaises(Refused):
                player.send(command)
        self.assertTrue(player.can_tap("GameStart"))

    def test_a_bad_flag_is_named(self):
        for flag, *value in (["--colour"], ["--size", "900"], ["--size", "0x0"], ["--seed", "many"]):
            result = drive(flag, *value)
            self.assertGreater(result.returncode, 0)
            self.assertIn(flag, result.stderr)

    def test_blanks_count_only_in_a_typed_text_and_every_text_is_dumped(self):
        player = self.player(CONTENDER, arena="http://127.0.0.1:1").enter()
        player.send(" wait\t 1 \r")
        player.tap("Home/Arena", "SignUp")
        player.type("Registration/Mail", " a b ")
        self.assertEqual(player.text("Registration/Mail"), " a b ")
        texts = player.screen().texts()
        self.assertEqual([texts.count(text) for text in ("利用規約", "確認メールを送る")], [1, 1])

    def test_a_wrapped_text_is_dumped_as_its_lines_and_a_box_as_a_panel(self):
        widgets = self.title().screen().widgets
        wrapped = [w for w in widgets if w.get("lines")]
        self.assertTrue(wrapped)
        for w in wrapped:
            self.assertEqual("".join(w["lines"]).replace(" ", ""), w["text"].replace(" ", ""))
        self.assertTrue(any(w.get("panel") for w in widgets))

    def test_a_tap_on_a_covered_widget_names_the_cover(self):
        player = self.title()
        player.tap("Options")
        with self.assertRaisesRegex(Refused, "covered by .*Options"):
            player.tap("GameStart")

    def test_keys_keep_their_types_through_a_kill(self):
        save = self.folder() / "save.db"
        keys = {"AnInt": -7, "AFloat": 2.0, "ATenth": 0.1, "AText": "竜 \"と\"\n剣"}
        first = self.player(save=save)
        first.set(keys)
        first.kill()
        second = self.player(save=save)
        self.assertEqual(repr({key: second.get(key) for key in keys}), repr(keys))
        self.assertIsNone(second.get("Absent"))

    def test_a_second_copy_is_refused(self):
        save = self.folder() / "save.db"
        self.title(save=save)
        result = drive("--save", save)
        self.assertEqual(result.returncode, 1)
        self.assertIn("another copy", result.stderr)

    def test_the_player_is_told_of_an_unreadable_save(self):
        save = self.folder() / "save.db"
        save.write_text("scribbles")
        self.assertTrue(self.title(save=save).reads("セーブデータを読み込めなかった"))

    def test_a_wide_window_gets_bars(self):
        file = self.folder() / "wide.png"
        self.title(size="1200x700").shot(file)
        with Image.open(file) as picture:
            self.assertEqual(picture.convert("RGB").getbbox(), (375, 0, 825, 700))

    def test_one_seed_gives_one_monkey(self):
        screens = []
        for _ in range(2):
            player = self.player(seed=5)
            player.monkey(2000)
            screens.append(player.screen().widgets)
        self.assertEqual(*screens)


if __name__ == "__main__":
    unittest.main()
