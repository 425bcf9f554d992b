"""A player with a phone: the same moves as through the driver, made with real touches in Chromium."""

import base64
import json
from pathlib import Path

from phone.chromium import Chromium, Tab
from play.player import BUILD, Player, PlayTest, Refused
from server.fixtures import Service, wait_until

WEB = BUILD / "web"
WIDTH, HEIGHT, DENSITY = 390, 844, 3
SIZE = f"{WIDTH * DENSITY}x{HEIGHT * DENSITY}"

# Counts time as the game does, which skips what a stalled machine loses.
WAIT = """new Promise((done) => {
  let left = %f * 1000, last;
  requestAnimationFrame(function tick(now) {
    left -= Math.min(now - (last ?? now), 250);
    last = now;
    left > 0 ? requestAnimationFrame(tick) : done();
  });
})"""


# What a start would read: the newer of the save in IndexedDB and the one in local storage.
STORED = """(async () => {
  const { Disk } = await import(new URL("disk.js", document.querySelector("[type=module]").src));
  const onDisk = await Disk.open().then((disk) => disk.read()).catch(() => ({ serial: -1 }));
  const inLocal = Number(localStorage["happo.save.serial"] ?? 0) > onDisk.serial;
  const texts = inLocal ? [localStorage["happo.save"], localStorage["happo.save.changes"]] : [onDisk.whole, onDisk.changes];
  return texts.map((text) => text ?? "null");
})()"""


class Phone(Player):
    def __init__(self, browser):
        self.size = SIZE
        self.tab = Tab(browser)
        self.hold(WIDTH, HEIGHT)
        self.tab.call("Emulation.setTouchEmulationEnabled", enabled=True)

    def hold(self, width, height):
        self.tab.call("Emulation.setDeviceMetricsOverride",
                      width=width, height=height, deviceScaleFactor=DENSITY, mobile=True)

    def visit(self, url):
        """Opens a page, and gives its message if the game does not start."""
        self.url = url
        self.tab.call("Page.navigate", url=url)
        wait_until(lambda: self.tab.evaluate("'happo' in window") or self.failure(), "the game to load")
        return self.failure()

    def open(self, url):
        failure = self.visit(url)
        assert not failure, failure
        return self

    def failure(self):
        return self.tab.evaluate("document.querySelector('#progress[hidden]') && message.textContent")

    def prepare(self, keys):
        """Has the first page find these keys as its save."""
        self.tab.before_each_page(f"localStorage['happo.save'] ??= {json.dumps(json.dumps(keys))}")
        return self

    def wait_until_kept_for_offline(self):
        wait_until(lambda: self.tab.evaluate("!!navigator.serviceWorker.controller"), "the service worker")

    def touch(self, *points):
        """Puts a finger down on the first point, and lifts it from the last."""
        for index, (x, y) in enumerate(points):
            self.tab.call("Input.dispatchTouchEvent", type="touchMove" if index else "touchStart",
                          touchPoints=[{"x": x, "y": y}])
        self.tab.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def quit(self):
        self.tab.close()

    # The driver's commands

    def send(self, command):
        name, _, arguments = command.partition(" ")
        return getattr(self, f"do_{name}")(arguments)

    def do_dump(self, _):
        assert not self.failure(), self.failure()
        return self.tab.evaluate("happo.dump()")

    def do_tap(self, path):
        place = self.tab.evaluate(f"happo.locate({json.dumps(path)})")
        if "error" in place:
            raise Refused(place["error"])
        self.touch((place["x"] / DENSITY, place["y"] / DENSITY))

    def do_swipe(self, direction):
        points = [(WIDTH * sixths / 6, HEIGHT / 2) for sixths in range(1, 6)]
        self.touch(*(reversed(points) if direction == "left" else points))

    def do_type(self, arguments):
        """As an input method does: composes the text, settles it, and presses Enter."""
        path, _, text = arguments.partition(" ")
        self.do_tap(path)
        assert self.tab.evaluate("document.activeElement.matches('input')"), "the touch opened no keyboard"
        self.tab.evaluate("document.activeElement.select()")
        self.tab.call("Input.imeSetComposition", text="へんかん", selectionStart=4, selectionEnd=4)
        self.tab.call("Input.insertText", text=text)
        self.tab.call("Input.dispatchKeyEvent", type="keyDown", key="Enter", windowsVirtualKeyCode=13)
        self.wait(0.1)

    def do_wait(self, seconds):
        self.tab.evaluate(WAIT % float(seconds))

    def do_shot(self, file):
        Path(file).write_bytes(base64.b64decode(self.tab.call("Page.captureScreenshot")["data"]))

    def do_store(self, _):
        """What the save holds: the whole, and over it the changes since it was written whole."""
        whole, changes = (json.loads(text) or {} for text in self.tab.evaluate(STORED))
        return {"keys": whole | changes}

    def do_get(self, key):
        return {"value": self.store().get(key)}

    def do_restart(self, _):
        self.open(self.url)


class PhoneTest(PlayTest):
    """Each test has a service that serves the game, and a browser that has never seen it."""

    def setUp(self):
        self.service = self.enterContext(Service(web=WEB))
        self.browser = self.enterContext(Chromium())

    def phone(self):
        return Phone(self.browser)
