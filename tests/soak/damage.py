"""Damages saves that play has made. The game must start, play on, and keep what was sound."""

import re

from soak.ledger import ARENA, BEST_TIME, DUNGEON, KEPT_MONSTER, ONLY_RISES, Save, stem
from soak.starts import start
from soak.witness import Witness, write_save

SAVES_FROM_ONE_MOMENT = 10
NUMBERS = [-2**31, -1000, -1, 0, 1, 2, 3, 5, 6, 12, 16, 33, 40, 64, 99, 100, 281, 999, 1000, 1015, 1051,
           9999, 10**6, 10**9, 2 * 10**9, 2**31 - 1]
OTHER_TYPES = ["", "x", "7", ",,,", "1,2,3", "<color=", "長" * 300, 0.5, -1.0, 1e30, float("inf"), 2**40 + 7,
               b"\xff\x00", None]

# The keys by which the title decides whether a run can go on.
RUN_FRAME = re.compile(r"FirstDungeonFlag|Dungeon_(Type|Floor|Position|Map_\d+)|UM_Count|UserItem_[45]"
                       r"|UseOperatorNumber|ArenaEnemyDeck_\d")


def damaged_saves(seed, count, tally):
    with start(seed) as (dice, save, options), Witness(save, tally, seed=seed, **options) as player:
        sound = player.saved
        for number in range(count):
            if number % SAVES_FROM_ONE_MOMENT == 0:
                write_save(save, sound)
                player.restart()
                player.audits = True
                player.monkey(dice.randint(20, 150))
                player.audits = False  # the ledger reads only sound saves
                sound = player.saved
            harm = dice.choice([wrong_values, wrong_values, wrong_types, missing_keys, cut_short])
            harm(player, save, sound, dice)
            tally["damaged save"] += 1
            tally[f"damaged save: {harm.__name__.replace('_', ' ')}"] += 1


def victims(sound, dice):
    """Some keys, drawn family by family, so that a lone flag is hit as often as all the DNA."""
    families = {}
    for key in sound:
        families.setdefault(re.sub(r"\d+", "", key), []).append(key)
    families = list(families.values())
    return [dice.choice(dice.choice(families)) for _ in range(dice.choice([1, 3, 10, 40]))]


def wrong_values(player, save, sound, dice):
    def spoilt(value):
        if not isinstance(value, str):
            return type(value)(dice.choice(NUMBERS))
        fields = value.split(",")
        fields[dice.randrange(len(fields))] = str(dice.choice(NUMBERS))
        return dice.choice([",".join(fields), value[:dice.randint(0, len(value))]])

    play_on(player, save, sound, sound | {key: spoilt(sound[key]) for key in victims(sound, dice)})


def wrong_types(player, save, sound, dice):
    play_on(player, save, sound, sound | {key: dice.choice(OTHER_TYPES) for key in victims(sound, dice)})


def missing_keys(player, save, sound, dice):
    lost = set(victims(sound, dice))
    if dice.random() < 0.2:
        family = dice.choice(sorted(lost))[:3]
        lost |= {key for key in sound if key.startswith(family)}
    play_on(player, save, sound, {key: sound[key] for key in sound if key not in lost})


def cut_short(player, save, sound, dice):
    """A file that has lost its end is set aside as it is, or costs only the keys that lay in that end."""
    write_save(save, sound)
    whole = save.read_bytes()
    rest = whole[:-dice.randrange(1, dice.choice([1024, len(whole)]))]
    save.write_bytes(rest)
    player.restart()
    if (aside := save.with_name("save.db.unreadable")).exists():
        assert aside.read_bytes() == rest
        assert player.reads("セーブデータを読み込めなかった"), "the player was not told"
        aside.unlink()
    else:
        lost = [key for key in sound if player.opened.get(key) != sound[key]]
        assert sum(map(len, lost)) <= len(whole) - len(rest) + max(map(len, sound)), f"{lost} were lost"
    player.monkey(5)


def play_on(player, save, sound, damaged):
    harmed = {key: damaged.get(key) for key in sound if damaged.get(key) is not sound[key]}
    try:
        write_save(save, damaged)
        player.restart()
        enter(player)
        check_what_was_sound(player, sound, harmed)
        player.monkey(20)
        check_what_was_earned(Save(player.store()), sound, harmed)
    except AssertionError as error:
        raise AssertionError(f"{error}\nin a save with {harmed!r:.2000}") from None


def enter(player):
    """From the boot to the base or into the run, whatever the title has to say first."""
    player.wait(2)
    for _ in range(10):
        screen = player.screen()
        if screen.scene in ("Start", "Dungeon"):
            return
        ways = [way for way in ("Message", "Continue/Yes", "Agreement/Agree", "GameStart")
                if any(widget.get("tappable") for widget in screen.all(way))]
        for way in ways:
            player.send(f"tap {screen.find(way, tappable=True)['path']}")
        player.wait(0.5)
    raise AssertionError(f"the game does not start:\n{screen}")


def check_what_was_sound(player, sound, harmed):
    screen, now = player.screen(), Save(player.store())
    in_a_run = sound["FirstDungeonFlag"] in (DUNGEON, ARENA)
    if in_a_run and not any(RUN_FRAME.fullmatch(key) for key in harmed):
        assert screen.scene == "Dungeon", "a sound run was dropped"
        if now["UM_Count"] == sound["UM_Count"]:  # unless SURVIVAL has buried its dead
            for key in (f"UM_{name}_{slot}" for name in ("id", "skill_0") for slot in range(now["UM_Count"])):
                assert key in harmed or now[key] == sound[key], f"{key} was lost"
    if "UserDia" not in harmed:
        for label in screen.all("TopBar/Dia/Amount"):
            assert int(label["text"]) >= sound["UserDia"], "Dia were lost"
    for key in filter(KEPT_MONSTER.fullmatch, sound):
        assert key in harmed or now[key] == sound[key], f"{key} was lost"


def check_what_was_earned(now, sound, harmed):
    for key in sound.keys() - harmed.keys():
        if ONLY_RISES.fullmatch(stem(key)):
            assert now[key] >= sound[key], f"{key} was lost"
        elif BEST_TIME.fullmatch(key) and sound[key]:
            assert 0 < now[key] <= sound[key], f"{key} was lost"
