"""Getting about the arena, against a real service."""

from play.base import GRADUATE
from play.player import PlayTest
from server.fixtures import PASSWORD, Service, new_mail, record

GUARD_SECONDS = 3
GATE_SECONDS = 10
FAILED = "失敗しました\n\n"

# A player past the tutorial who has found the arena, and knows what it is, with a monster kept in
# the first slot, where every deck begins: a SWORD with sixteen HP+12% that knows only its own skill.
CONTENDER = {**GRADUATE, "UnlockTacticsFlag": 3, "ArenaFirstAwake": 1, "UserDia": 2000,
             "IM_ID": 0, "IM_LEVEL": 30, "IM_SkillCount": 1, "IM_DNA_16": 999,
             **{f"IM_SKILL_{place}": 999 if place else 0 for place in range(5)},
             **{f"IM_DNA_{place}": 0 for place in range(16)}}


def kept(*kinds):
    """Keys that keep these kinds in the slots from 1 on, each with its own skill."""
    keys = {"IM_Unlock": len(kinds)}
    for slot, kind in enumerate(kinds, 1):
        keys |= {f"IM_id_{slot}": kind, f"IM_level_{slot}": 30, f"IM_SkillCount_{slot}": 1}
        keys |= {f"IM_skill_{place}_{slot}": 999 if place else kind for place in range(5)}
        keys |= {f"IM_dna_{place}_{slot}": 999 for place in range(17)}
    return keys


def publish(service, account, rate=None, **deck):
    """Puts up a deck, and sets its rating as an operator would: no game can."""
    assert account.put("/v1/arenaData/me", record(**deck)).status == 200
    if rate is not None:
        service.rate(account, rate)


def dismiss(player):
    """Puts the message away, and returns what it said."""
    player.wait_until("Message/Text")
    text = player.text("Message/Text")
    player.tap("Message")
    return text


def log_in(player, mail, password=PASSWORD):
    player.type("Login/Mail", mail)
    player.type("Login/Password", password)
    player.tap("Login/Submit", wait=GUARD_SECONDS + 0.5)
    return dismiss(player)


def choose_name(player, name):
    player.type("NickName/Name", name)
    player.tap("NickName/Submit", "NickNameCheck/Yes")
    return dismiss(player)


def sign_up(player, service, name):
    """From the arena's entrance to its menu, by way of the mail. Returns the address."""
    mail = new_mail()
    player.tap("SignUp", "Agree")
    player.type("Registration/Mail", mail)
    player.tap("Registration/Submit", wait=GUARD_SECONDS)
    assert dismiss(player).startswith("記入された Address 宛に送信しました")
    service.follow_link(mail)
    player.tap("Entrance/LogIn")
    assert log_in(player, mail) == "ログインに成功しました"
    assert choose_name(player, name) == "ユーザーネームの登録を完了しました"
    player.wait(GUARD_SECONDS)
    return mail


def ask_for_run(player):
    player.tap("RateBattle", "RateBattleCheck/Yes")


def start_run(player):
    ask_for_run(player)
    player.wait_for_scene("Dungeon")


def fight_next(player):
    player.tap("Run/Fight")
    player.wait_until("Run/Step", seconds=600, step=2)
    player.wait(0.5)


def give_up(player):
    player.tap("Run/GiveUp", "ArenaGiveUp/Yes")


def return_to_arena(player):
    player.tap("RunResult/Return")
    player.wait_for_scene("Start")
    player.tap("Home/Arena")


def ranking(player):
    """The places on the screen, from the first, as (name, rating, is the player's own)."""
    screen, places = player.screen(), []
    while screen.all(place := f"Place{len(places) + 1}"):
        places.append((screen.texts(f"{place}/Name")[0], int(screen.texts(f"{place}/Rate")[0]),
                       bool(screen.all(f"{place}/You"))))
    return places


class ArenaTest(PlayTest):
    def setUp(self):
        self.service = self.enterContext(Service())

    def visitor(self, keys=None, url=None, **options):
        """A game that has just entered the arena."""
        player = self.player(CONTENDER | (keys or {}), arena=url or self.service.url, **options)
        player.enter().tap("Home/Arena")
        return player

    def member(self, keys=None, account=None, **options):
        """A game at the arena's menu, logged in to `player.account`."""
        player = self.visitor(keys, **options)
        player.account = account or self.service.new_player("Taro")
        player.tap("Entrance/LogIn")
        self.assertEqual(log_in(player, player.account.mail), "ログインに成功しました")
        return player
