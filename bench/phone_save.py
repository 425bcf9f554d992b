"""What a commit costs a phone, where the save is a whole text and the changes since it was written whole, in
local storage and in IndexedDB: the sizes, the time that local storage takes to check and write them, and how
long IndexedDB's transaction takes to be on the disk, with Chromium's processor as it is and slowed fourfold.

    PYTHONPATH=tests /usr/bin/python3 bench/phone_save.py
"""

import statistics

from phone.chromium import Chromium
from phone.phone_player import WEB, Phone
from play.base import VETERAN
from play.player import Player
from play.runs import EMPTY, TIME_ATTACK, go, monster, roster, run
from play.monsters_test import crystals
from server.fixtures import Service

SECONDS = 10

# Times every use of local storage for the save, which is what a commit asks of it.
TIMED_STORAGE = """
window.saveUses = [];
for (const name of ["getItem", "setItem", "removeItem"]) {
  const plain = Storage.prototype[name];
  Storage.prototype[name] = function (key, ...rest) {
    const began = performance.now();
    const result = plain.call(this, key, ...rest);
    if (key.startsWith("happo.save")) saveUses.push([name, key, performance.now() - began, rest[0]?.length]);
    return result;
  };
}
window.transactions = [];
const transaction = IDBDatabase.prototype.transaction;
IDBDatabase.prototype.transaction = function (...values) {
  const began = performance.now();
  const made = transaction.apply(this, values);
  if (values[1] === "readwrite") made.addEventListener("complete", () => transactions.push(performance.now() - began));
  return made;
};
"""


def commits(phone, rate):
    """The uses of local storage while a timed run's clock ticks on the map."""
    phone.tab.call("Emulation.setCPUThrottlingRate", rate=rate)
    phone.tab.evaluate("saveUses.length = transactions.length = 0")
    phone.wait(SECONDS)
    uses = phone.tab.evaluate("saveUses")
    transactions = phone.tab.evaluate("transactions")
    writes = [use for use in uses if use[0] == "setItem" and not use[1].endswith(".serial")]
    count = sum(key.endswith(".changes") for _, key, _, _ in writes)
    print(f"processor slowed {rate}×: {count / SECONDS * 60:.0f} commits a minute, writing "
          f"{statistics.median(size for _, _, _, size in writes):.0f} bytes as a rule; local storage takes "
          f"{sum(ms for _, _, ms, _ in uses) / count:.2f} ms a commit, and one write {max(ms for _, _, ms, _ in writes):.2f} ms at most; "
          f"{len(transactions)} transactions of IndexedDB were on the disk {statistics.median(transactions):.1f} ms after they "
          f"began as a rule, and {max(transactions):.1f} ms at most")


def full_save():
    """Every family written at its largest: a veteran on a timed run with thirty monsters and six crystals."""
    keys = VETERAN | run(TIME_ATTACK, floor=30, E=EMPTY) | roster(30) | crystals(6, range(11))
    keys |= {"UseOperatorNumber": 0, "UserItem_4": 1, "UserItem_5": 1, "IM_Unlock": 15}
    keys |= {key: value for slot in range(1, 16) for key, value in monster(slot, slot, 50, "IM").items()}
    with Player(keys) as player:
        go(player.enter(), "E")  # a step saves the run's families whole
        return player.store()


with Service(web=WEB) as service, Chromium() as browser:
    phone = Phone(browser).prepare(full_save())
    phone.tab.before_each_page(TIMED_STORAGE)
    phone.open(f"{service.url}/?seed=1").enter()
    assert phone.sees("Timer/Seconds"), "the run's clock is not running"
    size = phone.tab.evaluate("localStorage['happo.save'].length")
    keys = phone.tab.evaluate("Object.keys(JSON.parse(localStorage['happo.save'])).length")
    print(f"the save: {keys:,} keys in {size / 1000:.0f} kB of text")
    for rate in (1, 4):
        commits(phone, rate)
