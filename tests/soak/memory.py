"""Memory stays flat, however long one process is played."""

from statistics import median

from play import runs
from play.base import go_to_party_choice, set_out
from play.player import Player
from soak.ledger import BAG, CONTAINER

# Caches fill, and one screen holds more text than another; a leak of a widget a round is far more.
BYTES_A_ROUND, BYTES_OF_NOISE = 200, 30_000

# What gets a party through whatever a room has put before it, most pressing first.
WAYS_ON = ("Message", "ClearPanel/Close", "FloorInfo/Close", "Event/No", "Event/Close", "Detail/Close",
           "Note/Close", "Notes/0", "Recruits/Skip", "Offers/0/Action", "Sortie/Start", "TopBar/Back")


def assert_flat(readings, what, tally):
    """Compares the second quarter with the last, since the first is for warming up."""
    quarter = len(readings) // 4
    growth = round(median(readings[-quarter:]) - median(readings[quarter:2 * quarter]))
    assert growth < BYTES_OF_NOISE + BYTES_A_ROUND * 2 * quarter, f"the heap grows with every {what}: {readings}"
    tally[f"heap: {what}s"] = len(readings)
    tally[f"heap: {what}s, bytes at the end"] = readings[-1]
    tally[f"heap: {what}s, bytes of growth"] = growth


def scene_changes(seed, count, tally):
    readings = []
    with Player(runs.GRADUATE, seed=seed).enter() as player:
        while len(readings) < count:
            go_to_party_choice(player, "Normal")
            set_out(player)
            runs.give_up(player)
            player.tap("Result/Inherit", "Inheritance/Leave")
            player.wait_for_scene("Start")
            readings += [player.send("heap")["bytes"]] * 2
    assert_flat(readings, "scene change", tally)


def floors(seed, count, tally):
    readings = []
    # The roster is as large as it can be from the start, since each monster's keys take room.
    save = runs.run() | runs.roster(25, 10_000_000, hp=10**8) | {
        CONTAINER: 1, BAG: 1, "NormalBattleAutoFlag": 1, "BOSSBattleAutoFlag": 1}
    with Player(save, seed=seed).enter() as player:
        for floor in range(1, count + 1):
            climb(player, floor)
            readings.append(player.send("heap")["bytes"])
    assert_flat(readings, "floor", tally)


def climb(player, floor):
    for _ in range(1000):
        if player.get("Dungeon_Floor") > floor:
            return
        screen = player.screen()
        paths = screen.tappable()
        if way := next((path for way in WAYS_ON for path in paths if path.endswith(way)), None):
            player.send(f"tap {way}")
        elif any("/Rooms/" in path for path in paths):
            player.send(f"tap {screen.find('Rooms/' + way_to_the_boss(player))['path']}")
        else:
            player.wait(3)
        player.wait(0.5)
    raise AssertionError(f"stuck on floor {floor} at\n{screen}")


def way_to_the_boss(player):
    if not player.get("Dungeon_CanMoveFlag"):
        return "Here"
    here = player.get("Dungeon_Position")
    queue, seen = [(here, None)], {here}
    for cell, first in queue:
        room = player.get(f"Dungeon_Map_{cell}")
        if room == runs.BOSS:
            return first or "Here"
        for way, step in runs.STEPS.items() if room != runs.WALL else ():
            if cell + step not in seen:
                seen.add(cell + step)
                queue.append((cell + step, first or way))
    raise AssertionError("no way leads to the boss")
