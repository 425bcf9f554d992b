"""Kills of the whole browser while the phone build plays: one save in one browser profile, played on by
browser after browser, each ended by SIGKILL as a phone ends one that it needs the room of."""

import json
import random
import tempfile
import time
from pathlib import Path

from phone.chromium import Chromium
from phone.phone_player import STORED, Phone
from server.fixtures import Service
from soak.starts import STARTS

WEB = Path(__file__).resolve().parents[2] / "build" / "web"  # the phone build is not made under the sanitizers

# Notes each commit as the page hands it to storage (local storage is written first, the serial last), and the
# serial of the last IndexedDB transaction that has ended.
JOURNAL = """window.commits = [];
window.durable = -1;
const setItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
  setItem.call(this, key, value);
  if (key === "happo.save.serial") {
    const texts = [localStorage["happo.save"] ?? "null", localStorage["happo.save.changes"] ?? "null"];
    commits.push([Number(value), ...texts, performance.now()]);
  }
};
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (value, key) {
  if (key === "happo.save.serial") {
    this.transaction.addEventListener("complete", () => (durable = Math.max(durable, value)));
  }
  return put.call(this, value, key);
};"""

# The serial and the texts that a start would read, as `Save` chooses them.
READ = """(async () => {
  const { Disk } = await import("%s");
  const onDisk = await Disk.open().then((disk) => disk.read()).catch(() => ({ serial: -1 }));
  const serial = Number(localStorage["happo.save.serial"] ?? 0);
  const inLocal = serial > onDisk.serial;
  const [whole, changes] = inLocal ? [localStorage["happo.save"], localStorage["happo.save.changes"]]
                                   : [onDisk.whole, onDisk.changes];
  return [inLocal ? serial : onDisk.serial, whole ?? "null", changes ?? "null"];
})()"""

# The page's state of the journal, taken and emptied at once.
TAKE = "[commits.splice(0), durable, performance.now()]"

# A commit this long before a kill has had all the time that a transaction takes, even on a busy machine.
SETTLED_MILLISECONDS = 1000


def keys_of(whole, changes):
    return (json.loads(whole) or {}) | (json.loads(changes) or {})


def kills(seed, count, tally):
    dice = random.Random(seed)
    name = list(STARTS)[seed % len(STARTS)]
    start = {} if name == "arena" else STARTS[name](dice)  # the arena wants a service of its own
    with Service(web=WEB) as service, tempfile.TemporaryDirectory(prefix="happo-soak-phone-") as profile:
        # Each commit's keys by its serial; the last that had surely ended, and the last that was a second old.
        states, durable, settled = {}, -1, -1
        for life in range(count + 1):
            with Chromium(profile) as browser:
                if life:
                    serial, opened = read_save(browser, service.url)
                    assert serial >= durable, f"opened at commit {serial}, though {durable} had ended"
                    assert serial >= settled, f"opened at commit {serial}, though {settled} was a second old"
                    if serial in states:
                        assert opened == states[serial], f"commit {serial} opened otherwise than it was written"
                        tally["save checked"] += 1
                    tally["commit under way lost"] += serial < max(states, default=serial)
                    states = {serial: opened}
                phone = Phone(browser)
                phone.tab.before_each_page(JOURNAL)
                if life == 0 and start:
                    phone.prepare(start)
                phone.open(service.url)
                if life == count:
                    phone.quit()
                    break
                durable, settled = play_until_killed(phone, dice, states, tally)
                browser.kill()
                tally["kill"] += 1


def read_save(browser, url):
    """What a start reads, taken from a page of the same address where no game runs."""
    reader = Phone(browser)
    reader.tab.call("Page.navigate", url=f"{url}/healthz")
    reader.tab.evaluate("new Promise((done) => document.readyState === 'complete' ? done() : onload = done)")
    serial, whole, changes = reader.tab.evaluate(READ % f"{url}/{next(WEB.glob('game-*')).name}/disk.js")
    reader.quit()
    return serial, keys_of(whole, changes)


def play_until_killed(phone, dice, states, tally):
    """Taps what can be tapped, at random, and stops at a random moment, often just after a commit. Notes the
    commits in `states`, and gives the last that had surely ended and the last that was a second old."""
    times = {}

    def take():
        commits, durable, now = phone.tab.evaluate(TAKE)
        for serial, whole, changes, time_ in commits:
            states[serial], times[serial] = keys_of(whole, changes), time_
        tally["commit"] += len(commits)
        return durable, now

    for _ in range(dice.randint(1, 40)):
        tappable = phone.screen().tappable()
        if tappable:
            try:
                phone.send(f"tap {dice.choice(tappable)}")
                tally["tap"] += 1
            except Exception:
                tally["tap refused"] += 1
        if dice.random() < 0.3:
            phone.wait(dice.choice([0.05, 0.3, 1]))
        take()
    time.sleep(dice.uniform(0, dice.choice([0.002, 0.05])))
    durable, now = take()
    return durable, max((serial for serial, at in times.items() if at < now - SETTLED_MILLISECONDS), default=-1)
