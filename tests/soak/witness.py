"""A player who follows the driver's journal, and puts every commit before the ledger. A frame that ends with
changes still unsaved fails at once, since a kill would undo them."""

import signal
import sqlite3
from collections import Counter
from contextlib import closing, suppress
from functools import cache

from play.player import Player
from soak.ledger import Commit, Save

HANG_SECONDS = 300


@cache
def mission_rewards():
    with Player() as player:
        return player.send("catalogue")["tables"]["MissionReward"]


def write_save(file, keys):
    """Puts a new save in the place of `file`. A game that has it open sees it at its next restart."""
    for suffix in ("", "-wal"):
        file.with_name(file.name + suffix).unlink(missing_ok=True)
    with closing(sqlite3.connect(file)) as db:
        db.executescript("PRAGMA page_size = 1024; PRAGMA synchronous = OFF;"
                         "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        with db:
            db.executemany("INSERT INTO store VALUES (?, ?)", keys.items())


class Witness(Player):
    """`saved` is what the save holds, and `meant` is that with the commits since that did not end well."""

    def __init__(self, save, tally, **options):
        self.tally = tally
        self.opened = self.saved = self.meant = None
        self.run_forgotten = self.forgotten_until_saved = False
        self.audits = True
        mission_rewards()  # now, rather than while a commit waits to be killed
        super().__init__(save=save, flags=["--journal"], **options)
        self.follow("opened")

    def __exit__(self, failure, *_):
        self.kill() if failure else self.quit()

    def read_entry(self):
        def hang(*_):
            raise TimeoutError("the game hangs")

        signal.signal(signal.SIGALRM, hang)
        signal.alarm(HANG_SECONDS)
        try:
            return super().read_answer()
        finally:
            signal.alarm(0)

    def follow(self, wanted):
        """Reads the journal up to an entry with the member `wanted`, or to its end."""
        while entry := self.read_entry():
            if "opened" in entry:
                opened = Save(entry["opened"])
                if self.meant and self.meant["ArenaRunID"] not in ("", opened["ArenaRunID"]):
                    self.run_forgotten = True
                self.forgotten_until_saved = False  # the run's end or beginning was lost too
                self.opened = self.saved = self.meant = opened
            elif "commit" in entry:
                self.note_commit(entry["commit"], entry["scenes"])
            elif entry.get("saved"):
                self.saved = self.meant
                if self.forgotten_until_saved:
                    self.run_forgotten = self.forgotten_until_saved = False
            elif "unsaved" in entry:
                raise AssertionError(f"a frame ended with {entry['unsaved']} not committed: a kill would undo them")
            if wanted in entry:
                return entry
            assert "ok" not in entry, entry
        return None

    def follow_to_the_end(self):
        """Reads what a killed game had time to say. Its last line may be cut short."""
        with suppress(ValueError):
            self.follow("the end")
        self.kill()

    def note_commit(self, changes, scenes):
        if self.audits:
            piled_up = self.saved is not self.meant  # the last commit failed
            self.tally += Commit(self.meant, changes, scenes, mission_rewards(), piled_up,
                                 self.run_forgotten).audit()
            self.tally["commit audited"] += 1
        self.meant = Save(self.meant | changes)
        if "ArenaRunID" in changes:  # a run that ends or begins takes the service's rating, once saved
            self.forgotten_until_saved = self.run_forgotten

    def read_answer(self):
        return self.follow("ok")

    def monkey(self, steps):
        """Goes on while the monkey is lost, since a restart or an ending would hide a dead end."""
        while steps:
            answer = super().monkey(steps)
            self.tally += Counter(answer["did"]) + Counter(step=steps)
            steps = 100 if answer["lost"] else 0

    def check_the_dia_shown(self):
        for label in self.screen().all("TopBar/Dia/Amount"):
            assert label["text"].replace(",", "") == str(self.meant["UserDia"]), (label, self.meant["UserDia"])
            self.tally["balance compared"] += 1
