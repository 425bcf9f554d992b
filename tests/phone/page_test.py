"""The page around the game: loading, the screen, the save's keeping, and updates."""

import json
import shutil
import unittest
from urllib.request import Request, urlopen

from PIL import Image

from phone.chromium import Chromium
from phone.phone_player import DENSITY, HEIGHT, WEB, WIDTH, Phone, PhoneTest
from play.arena import CONTENDER
from play.runs import TIME_ATTACK, run
from server.fixtures import Service, wait_until

TRANSFERRED = """performance.getEntries()
  .filter((entry) => entry.startTime + entry.duration < %s)
  .reduce((sum, entry) => sum + (entry.transferSize ?? 0), 0)"""
TURN_NOTICE = "document.querySelector('#upright:not([hidden])')?.innerText"


class PageTest(PhoneTest):
    def title(self, phone=None, url=None):
        phone = (phone or self.phone()).open(url or self.service.url)
        phone.wait_for_scene("Awake")
        return phone

    def test_the_download_is_small_and_lasting(self):
        phone = self.phone()
        phone.tab.before_each_page("performance.setResourceTimingBufferSize(5000)")
        self.title(phone).wait_until_kept_for_offline()
        playable = "performance.getEntriesByName('playable')[0].startTime"
        at_the_title, in_all = (phone.tab.evaluate(TRANSFERRED % until) for until in (playable, "Infinity"))
        print(f"transferred {at_the_title:,} bytes before the title, and {in_all:,} in all")
        self.assertIn(at_the_title, range(100_000, 800_000))  # the title comes within 0.8 MB
        self.assertLess(in_all, 12_000_000)
        self.assertEqual(phone.tab.call("Page.getAppManifest")["errors"], [])

        wasm = next(WEB.glob("*/game.wasm")).relative_to(WEB)
        with urlopen(Request(f"{self.service.url}/{wasm}", headers={"Accept-Encoding": "br"})) as reply:
            self.assertEqual(reply.headers["Content-Encoding"], "br")
            self.assertIn("immutable", reply.headers["Cache-Control"])

    def test_the_game_follows_the_notch_and_a_turn_of_the_phone(self):
        phone = self.title()
        canvas = "(({width, height}) => [width, height])(document.querySelector('canvas'))"
        phone.wait_until(lambda: phone.tab.evaluate(canvas) == [WIDTH * DENSITY, HEIGHT * DENSITY])

        gear_height = lambda: phone.screen().find("Options")["rect"][1]
        before = gear_height()
        phone.tab.call("Emulation.setSafeAreaInsetsOverride", insets={"top": 47, "bottom": 34})
        phone.wait_until(lambda: gear_height() != before)
        self.assertAlmostEqual(before - gear_height(), 47 * 900 / WIDTH, delta=1)
        phone.audit("Notched")

        # Sideways, the game waits under a notice to turn the phone, and a touch does not reach it.
        phone.hold(HEIGHT, WIDTH)
        phone.wait_until(lambda: phone.tab.evaluate(TURN_NOTICE))
        self.assertIn("縦向き", phone.tab.evaluate(TURN_NOTICE))
        on_top = f"document.elementFromPoint({HEIGHT / 2}, {WIDTH / 2}).closest('#upright') !== null"
        self.assertTrue(phone.tab.evaluate(on_top))

        phone.hold(WIDTH, HEIGHT)
        phone.wait_until(lambda: not phone.tab.evaluate(TURN_NOTICE))
        phone.tap("Agreement/Agree")
        self.assertEqual(phone.get("Agreement"), 1)

        # A wide window that a mouse points in is no phone on its side: the game fills it, between bars.
        phone.tab.call("Emulation.setTouchEmulationEnabled", enabled=False)
        phone.tab.call("Emulation.setEmitTouchEventsForMouse", enabled=False)
        phone.hold(HEIGHT, WIDTH)
        phone.wait_until(lambda: phone.tab.evaluate(canvas) == [HEIGHT * DENSITY, WIDTH * DENSITY])
        self.assertFalse(phone.tab.evaluate(TURN_NOTICE))

    def test_a_page_that_the_keyboard_shrinks_is_no_phone_on_its_side(self):
        phone = self.phone().prepare(CONTENDER).open(self.service.url).enter()
        phone.tap("Home/Arena", "Entrance/LogIn")
        phone.do_tap(phone.screen().find("Login/Mail", tappable=True)["path"])
        phone.hold(360, 300)  # a short phone, under a keyboard that the browser takes from the page
        phone.wait(0.5)
        self.assertIsNone(phone.tab.evaluate(TURN_NOTICE))
        phone.tab.call("Input.insertText", text="mail@example.test")
        phone.tab.call("Input.dispatchKeyEvent", type="keyDown", key="Enter", windowsVirtualKeyCode=13)
        phone.wait_until(lambda: phone.tab.evaluate(TURN_NOTICE))  # with the keyboard closed, the shape decides
        phone.hold(WIDTH, HEIGHT)
        self.assertEqual(phone.text("Login/Mail"), "mail@example.test")

    def test_the_title_is_painted_with_a_worker_and_without(self):
        file = self.folder() / "title.png"
        for handicap in "", "delete HTMLCanvasElement.prototype.transferControlToOffscreen":
            phone = self.phone()
            phone.tab.before_each_page(handicap)
            # Before the terms are agreed to, the way on is the golden 同意する.
            x, y, _, height = self.title(phone).screen().find("Agreement/Agree")["rect"]
            scale = WIDTH * DENSITY / 900
            beside_the_words = ((450 + x + 60) * scale, HEIGHT * DENSITY / 2 - (y + height / 2) * scale)

            def button_is_gold():
                phone.shot(file)
                with Image.open(file) as picture:
                    red, green, blue = picture.convert("RGB").getpixel(tuple(map(round, beside_the_words)))
                return red > 220 and green > 160 and blue < 140

            wait_until(button_is_gold, "the golden button")
            phone.quit()

    def test_a_second_tab_is_refused_until_the_first_closes(self):
        for url in self.service.url, self.service.url.replace("127.0.0.1", "plain.test"):
            first, second = self.title(url=url), self.phone()
            self.assertIn("別のタブ", second.visit(url))
            first.quit()
            self.title(second, url)

    def test_a_tab_never_overwrites_what_another_has_saved(self):
        phone = self.title()
        phone.tab.evaluate("localStorage['happo.save'] = '{\"Dia\":5}'; localStorage['happo.save.serial']++")
        phone.tap("Agreement/Agree")
        self.assertIn("別のタブ", phone.failure())
        self.assertEqual(phone.store(), {"Dia": 5})

    def test_a_commit_outlives_a_killed_browser_and_a_save_in_local_storage_moves_over(self):
        profile = self.folder()
        with Chromium(profile) as browser:
            phone = Phone(browser).prepare({"UserDia": 70, "Agreement": 1}).open(self.service.url)
            phone.wait_for_scene("Awake")
            phone.tap("Agreement/Decline")
            phone.wait(0.5)  # a commit's transaction has ended
            browser.kill()
        with Chromium(profile) as browser:
            phone = Phone(browser).open(self.service.url)
            phone.wait_for_scene("Awake")
            self.assertEqual((phone.get("UserDia"), phone.get("Agreement")), (70, 0))
            phone.quit()

    def test_full_storage_is_reported_and_tried_again(self):
        fill_local_storage = """for (let text = "", size = 1 << 22; size; size >>= 1)
          try { text = localStorage.ballast = text + "x".repeat(size); } catch {}"""
        fill_indexeddb = """const put = IDBObjectStore.prototype.put;
          IDBObjectStore.prototype.put = function (...values) {
            if (localStorage.ballast) throw new DOMException("full", "QuotaExceededError");
            return put.apply(this, values);
          };"""
        for without_indexeddb in True, False:
            phone = self.phone()
            phone.tab.before_each_page(("delete window.indexedDB;" if without_indexeddb else fill_indexeddb)
                                       + fill_local_storage)
            # IndexedDB's failure is known only once its transaction ends, so the next commit tells of it.
            self.title(phone).tap("Agreement/Agree")
            phone.wait(0.5)
            if not without_indexeddb:
                phone.tap("Agreement/Decline", "Agreement/Agree")
            self.assertTrue(phone.reads("セーブできませんでした"), without_indexeddb)
            phone.tab.evaluate("delete localStorage.ballast")
            phone.wait_until(lambda: not phone.reads("セーブできませんでした"))
            self.assertEqual(phone.get("Agreement"), 1)
            phone.quit()

    def test_refused_storage_is_reported_and_the_game_goes_on(self):
        refuse = "Object.defineProperty(window, '%s', { get() { throw Error(); } });"
        for refused, told in ("localStorage", False), ("localStorage indexedDB", True):
            phone = self.phone()
            phone.tab.before_each_page("".join(refuse % name for name in refused.split()))
            self.title(phone).tap("Agreement/Agree")
            self.assertEqual(phone.reads("セーブできませんでした"), told, refused)
            phone.quit()

    def test_an_unreadable_save_is_set_aside(self):
        phone = self.title(self.phone().prepare("scribbles"))
        self.assertTrue(phone.reads("セーブデータを読み込めなかった"))
        self.assertIn('"scribbles"', phone.tab.evaluate("Object.values(localStorage)"))

    def test_a_failed_download_and_an_old_browser_are_explained(self):
        phone = self.phone()
        phone.tab.call("Network.enable")
        for lost in "*/game.wasm", "*/easel.js":
            phone.tab.call("Network.setBlockedURLs", urls=[lost])
            self.assertIn("読み込めませんでした", phone.visit(self.service.url))
        phone = self.phone()
        phone.tab.before_each_page("delete window.WebAssembly")
        self.assertIn("このブラウザでは遊べません", phone.visit(self.service.url))

    def test_an_offline_start_and_the_first_touches_log_nothing(self):
        phone = self.title()
        phone.wait_until_kept_for_offline()
        self.service.stop()
        phone.tab.call("Network.clearBrowserCache")
        phone.restart()
        phone.enter().wait_for_scene("Start")
        self.assertEqual(phone.tab.complaints(), [])

    def test_a_new_build_replaces_the_old_one_offline_too(self):
        web = shutil.copytree(WEB, self.folder() / "web", ignore=shutil.ignore_patterns("*.br", "*.gz"))
        service = self.enterContext(Service(web=web))
        phone = self.title(url=service.url)
        phone.tap("Agreement/Agree")
        phone.wait_until_kept_for_offline()

        old = next(web.glob("game-*"))
        new = old.rename(web / "game-0123456789abcdef")
        for file in (*web.glob("*.*"), new / "index.html"):
            file.write_text(file.read_text().replace(old.name, new.name))
        phone.restart()
        wait_until(lambda: old.name not in phone.tab.evaluate("caches.keys().then(String)"), "the old build to go")

        service.stop()
        phone.tab.call("Network.clearBrowserCache")
        phone.restart()
        self.assertIn(new.name, phone.tab.evaluate("document.querySelector('[type=module]').src"))
        self.assertEqual(phone.get("Agreement"), 1)


if __name__ == "__main__":
    unittest.main()
