"""The game itself on a phone, by touch alone."""

import re
import unittest

from phone.phone_player import SIZE, PhoneTest
from play.arena import CONTENDER, choose_name, log_in
from play.first_run_test import Pupil
from server.fixtures import wait_until

SEED = 20
TIMES = re.compile(r"(?i)year|month|day|hour|minute|second|time$")

# Notes each sound that starts.
EAVESDROP = """window.started = [];
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function () { started.push(this); start.call(this); };"""


def timeless(keys):
    return {key: value for key, value in keys.items() if not TIMES.search(key)}


class PlayingTest(PhoneTest):
    def test_the_first_battle_leaves_the_drivers_save_and_resumes_offline(self):
        phone = self.phone().open(f"{self.service.url}/?seed={SEED}")
        twin = self.player(seed=SEED, size=SIZE)
        for player in twin, phone:
            pupil = Pupil(player.enter())
            pupil.depart()
            pupil.win_and_recruit()
        self.assertEqual(phone.screen().texts(), twin.screen().texts())

        phone.wait_until_kept_for_offline()
        self.service.stop()
        phone.tab.call("Network.clearBrowserCache")
        phone.restart()
        self.assertEqual(timeless(phone.store()), timeless(twin.store()))
        phone.enter().wait_for_scene("Dungeon")
        self.assertEqual(phone.get("UM_Count"), 4)
        phone.audit("resumed-offline")
        loads = phone.tab.evaluate("performance.getEntriesByType('resource').map((each) => each.toJSON())")
        self.assertEqual({load["responseStatus"] for load in loads if load["name"].endswith(".webp")}, {200})

    def test_logging_in_with_the_phones_keyboard_lasts_through_a_reload(self):
        account = self.service.new_player(nickname=None)
        phone = self.phone().prepare(CONTENDER).open(self.service.url).enter()
        phone.tap("Home/Arena", "Entrance/LogIn")
        self.assertEqual(log_in(phone, account.mail), "ログインに成功しました")
        phone.type("NickName/Name", "竜の巣")
        self.assertEqual(phone.text("NickName/Name"), "竜の巣")
        self.assertEqual(choose_name(phone, "Dragon_8"), "ユーザーネームの登録を完了しました")
        self.assertEqual(account.log_in(account.mail).json["NickName"], "Dragon_8")

        phone.restart()
        phone.enter().tap("Home/Arena")
        self.assertTrue(phone.reads("Dragon_8"))
        phone.audit("arena")

    def test_sound_starts_with_a_touch_and_pauses_with_the_page(self):
        phone = self.phone().prepare(CONTENDER)
        phone.tab.before_each_page(EAVESDROP)
        phone.open(self.service.url).wait_for_scene("Awake")
        self.assertEqual(phone.tab.evaluate("started.length"), 0)

        phone.enter()
        music_is = lambda state: phone.tab.evaluate("started.find((each) => each.loop)?.context.state") == state
        wait_until(lambda: music_is("running"), "the music")
        in_front = self.phone()
        wait_until(lambda: music_is("suspended"), "silence")
        in_front.quit()
        wait_until(lambda: music_is("running"), "the music again")


if __name__ == "__main__":
    unittest.main()
