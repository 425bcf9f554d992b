"""Monkeys, kills and a full disk. A trial takes a seed and a length, and counts what it did in `tally`."""

import resource
import time

from soak.starts import start
from soak.witness import Witness


def monkey(seed, steps, tally):
    """One long life, with pauses of minutes or hours, and restarts that drop what is not committed."""
    with start(seed) as (dice, save, options), Witness(save, tally, seed=seed, **options) as player:
        while tally["step"] < steps:
            player.monkey(min(dice.randint(1, 300), steps - tally["step"]))
            player.check_the_dia_shown()
            if dice.random() < 0.2:
                player.clock(dice.choice([5, 31, 180]))
            if dice.random() < 0.15:
                saved = player.saved
                player.restart()
                assert player.opened == saved, "the save changed in a restart"
                tally["restart"] += 1


def kills(seed, count, tally):
    """One save, played on by one process after another, each ended by SIGKILL."""
    with start(seed, on_disk=True) as (dice, save, options):
        whole_commits = None
        for life in range(count + 1):
            with Witness(save, tally, seed=seed * 1000 + life, **options) as player:
                assert not whole_commits or player.opened in whole_commits, "the save is at no whole commit"
                if life < count:
                    play_until_killed(player, dice)
                    whole_commits = player.saved, player.meant
                    tally["kill"] += 1
                    tally["kill during a commit"] += player.saved is not player.meant
        assert not list(save.parent.glob("*.unreadable*"))


def play_until_killed(player, dice):
    print("monkey 1000000", file=player.process.stdin, flush=True)
    for _ in range(dice.randint(0, 25)):
        assert player.follow("commit"), "the driver died"
    # A commit is brief, so half of the kills are aimed at the one that has just begun.
    time.sleep(dice.uniform(0, dice.choice([0.001, 0.1])))
    assert player.process.poll() is None, "the driver died"
    player.process.kill()
    player.follow_to_the_end()


def full_disk(seed, count, tally):
    """The disk fills up during play. The game is then restarted on it, or given room again."""
    with start(seed) as (dice, save, options), Witness(save, tally, seed=seed, **options) as player:
        def limit(size):
            resource.prlimit(player.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))

        for _ in range(count):
            player.monkey(dice.randint(1, 200))
            log = save.with_name("save.db-wal")
            # Either nothing can be written, or some commit is cut off part of the way through.
            limit(dice.choice([0, log.stat().st_size + dice.randrange(5000)]) if log.exists() else 0)
            while player.saved is player.meant:
                did = player.send("monkey 1")["did"]
            # The monkey closes the notice as soon as it can, which is once it could be read. While
            # writes still fail, it comes back; once one has gone through, it is gone.
            if closed := any(kind.endswith("SaveNotice/Close") for kind in did):
                player.wait(31)
            told = player.reads("セーブできませんでした") or closed and player.saved is player.meant
            assert told, "the player was not told"
            player.monkey(dice.randint(1, 100))
            if dice.random() < 0.5:
                saved = player.saved
                player.restart()
                assert player.opened == saved, "a full disk cost what was saved before"
                player.monkey(20)
            limit(resource.RLIM_INFINITY)
            player.wait(3)
            assert player.saved is player.meant, "what could not be saved was not tried again"
            assert not player.reads("セーブできませんでした")
            tally["full disk"] += 1
