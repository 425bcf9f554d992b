"""Plays the game through happo-drive, as a player would.

    class ShopTest(PlayTest):
        def test_buying(self):
            player = self.player({"Agreement": 1, "Dia": 5000})
            player.tap("Start", "Shop", "Buy", "Yes")
            self.assertEqual(player.text("Dia/Amount"), "4000")
            player.audit()

A widget is named by its path, or by any end of it that only one visible widget has.
HAPPO_BUILD names the build folder. If HAPPO_SHOTS names a folder, every audit leaves a picture there.
"""

import json
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("HAPPO_BUILD", Path(__file__).resolve().parents[2] / "build"))
SIZES = ("900x1400", "900x1600", "900x2000", "1536x2048")
NAMELESS = re.compile(r"/_(#\d+)?$")
# What a speech may never lie over: a counter, a banner, and an offer to choose from, unless a
# highlight leaves the offers in the dark while it points elsewhere.
COUNTERS = re.compile(r"(^|/)(Dia/Amount|Round|Timer|Banner/Title)$")
OFFERS = re.compile(r"/Offers/\d+$")
SPEECHES = ("Tutorial", "Guide")
SMALLEST_TEXT = 26
SMALLEST_TARGET = 96
SETTLE_SECONDS = 0.5  # enough for a pop-up to open and a text to be typed out
LEAST_LOG_ROWS = 5
# A number with more decimals than a clock shows: a float's noise.
FLOAT_NOISE = re.compile(r"(?<![\d.])\d+\.\d{3,}(?![\d.])")
FLOATING = re.compile(r"^(.*/Battler\d)/Floating/")
MONSTER_PICTURE = re.compile(r"^Monster(SortIcon|Image)/")
CARD_PICTURE = re.compile(r"/Battler\d/Picture$")
# What belongs over a picture: a battle's floating figures, a boss's badge, and the cover of a
# chosen card, of a fallen one or of one not yet met.
OVER_PICTURES = re.compile(r"/Floating/|/Boss/|/Chosen/|/Down/|/Lock$")
TOUCHING = 4  # how far a text may reach over a picture's edge before it hides the picture
# A mark (an element, a condition) may sit in a picture's corner, as far in as this share of its
# side from both edges there; further in it covers the monster.
CORNER = 0.4
# What never begins a line of Japanese: closing punctuation, a small kana, ー and ン.
LINE_HEADS = set("。、，．・…！？!?」』）)】〕：；ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーン")
# A run of these is one word, which a line never parts.
WORDS = (re.compile(r"[ァ-ヺー]+"), re.compile(r"[一-鿿々]+"), re.compile(r"[A-Za-z0-9]+"))
# A panel this large (in square canvas units, a twelfth of the screen) is mostly empty when more
# than EMPTY_PANEL of its height, or of its width, holds nothing from side to side: no text, picture,
# target or panel of its own. Texts and figures spread over a card leave gaps between them, but no
# empty band.
LARGE_PANEL = 120_000
EMPTY_PANEL = 0.6
# What a list shows while it has nothing: a panel that holds it is as full as it can be. A battle's
# log is judged by its rows like any panel, so that a log's box taller than what it holds is bare.
NEVER_BARE = re.compile(r"/Empty$")
# A row of the log is a tinted band across its pane, however short its text.
LOG_ROW = re.compile(r"/Log/Row\d+$")
# A picture drawn larger than this many times its pixels looks soft: on a window of more pixels than
# canvas units while a larger bake of it is there, and on any window from its largest bake, which is
# baked for the canvas, a pixel a unit.
SOFTEST = 1.3
# What may be drawn past its pixels, and why.
SOFT_ON_PURPOSE = {
    # soft paintings behind everything: a bake as large as the tallest screen would cost more of the
    # download than every monster's picture
    re.compile(r"^Backdrop/"): "a backdrop",
    # a reveal's burst of flat wedges, which it swells past the screen's edges while it turns
    re.compile(r"^Reveal/rays$"): "a reveal's rays",
}
# A card that gives its monster's picture room it cannot fill: a picture drawn smaller than this
# share of the longer side of its frame (as wide as a cell and a few lines high), or a card with
# more than BAREST_CARD of its height in bands that nothing in it reaches. A battle card on the
# shortest screen, whose picture gives way to four lines of a late game's stats, keeps 0.47.
SMALLEST_PICTURE = 0.45
BAREST_CARD = 0.2
EMPTY_PLACE = "MonsterSortIcon/999"  # the dashed frame of a place that no monster fills
GRAIN = 8  # canvas units to a strip, when a panel's bands are counted
LINE_PITCH = 1.45  # ems from one line of text to the next


class Refused(AssertionError):
    """The driver answered with an error."""


def overlap(a, b):
    return all(a[axis] < b[axis] + b[axis + 2] and b[axis] < a[axis] + a[axis + 2] for axis in (0, 1))


def drawn(picture):
    """Where a square picture is drawn in its frame: as large as fits, in the middle."""
    x, y, width, height = picture["rect"]
    side = min(width, height)
    return [x + (width - side) / 2, y + (height - side) / 2, side, side]


def shrunk(rect, by):
    return [rect[0] + by, rect[1] + by, rect[2] - 2 * by, rect[3] - 2 * by]


def in_corner(mark, square):
    """Whether what `mark` covers of `square` lies in one of its corners."""
    reach = square[2] * CORNER

    def at_an_end(axis):
        low, high = square[axis], square[axis] + square[axis + 2]
        start, end = max(mark[axis], low), min(mark[axis] + mark[axis + 2], high)
        return end <= low + reach or start >= high - reach

    return at_an_end(0) and at_an_end(1)


def own_text(label):
    """Where a label's lines lie in its frame, which may be much taller."""
    x, y, width, height = label["rect"]
    lines = len(label.get("lines", [])) or 1
    tall = min(height, lines * label["font"] * LINE_PITCH)
    return [x, y + (height - tall) / 2, width, tall]


def bare(start, length, spans):
    """The share of a length that none of `spans` (begin, size) reach."""
    strips = max(1, int(length // GRAIN))
    reached = set()
    for begin, size in spans:
        first, last = int((begin - start) // GRAIN), int((begin + size - start) // GRAIN)
        reached.update(range(max(0, first), min(strips, last + 1)))
    return 1 - len(reached) / strips


def emptiness(rect, held, across=True):
    """The share of `rect` that lies in bands, across it or down it, that none of `held` reach.
    Without `across`, only the bands that run across it count."""
    held = [r for r in held if overlap(r, rect)]
    down = bare(rect[1], rect[3], [(r[1], r[3]) for r in held])
    return max(down, bare(rect[0], rect[2], [(r[0], r[2]) for r in held])) if across else down


def holding(widget):
    """What in a panel counts as holding something: its texts, pictures, targets and panels."""
    return (widget.get("text") or widget.get("sprite") or widget.get("tappable")
            or widget.get("panel") or LOG_ROW.search(widget["path"]))


def inside(inner, outer):
    return all(outer[axis] <= inner[axis] and inner[axis] + inner[axis + 2] <= outer[axis] + outer[axis + 2]
               for axis in (0, 1))


class Screen:
    """What was visible at one moment."""

    def __init__(self, dump):
        self.scene = dump["scene"]
        self.scale = dump.get("scale", 1)  # the window's pixels to a canvas unit
        self.widgets = dump["widgets"]

    def all(self, name):
        """The widgets whose path ends in `name`."""
        return [w for w in self.widgets if f"/{w['path']}".endswith(f"/{name}")]

    def find(self, name, tappable=False):
        """The one widget called `name`. With `tappable`, covered namesakes do not count."""
        found = self.all(name)
        found = [w for w in found if w["path"] == name] or found
        if tappable:
            found = [w for w in found if w.get("tappable")] or found
        if len(found) != 1:
            paths = [w["path"] for w in found]
            raise AssertionError(f"{name} should name one widget, but names {paths} in\n{self}")
        return found[0]

    def under(self, name):
        """The widget called `name`, and all that are inside it."""
        path = self.find(name)["path"]
        return [w for w in self.widgets if f"{w['path']}/".startswith(f"{path}/")]

    def texts(self, name=None):
        """All on the screen, or those inside `name`, without its nameless captions."""
        widgets = [w for w in self.under(name) if not NAMELESS.search(w["path"])] if name else self.widgets
        return [w["text"] for w in widgets if w.get("text")]

    def tappable(self):
        return [w["path"] for w in self.widgets if w.get("tappable")]

    def flaws(self):
        """Layout faults, text too small to read, targets too small to tap and hidden highlights."""
        flaws = []
        for w in self.widgets:
            flaws += [f"{w['path']}: {fault}" for fault in w.get("faults", [])]
            if w.get("text") and w["font"] < SMALLEST_TEXT:
                flaws.append(f"{w['path']}: text of {w['font']}")
            if w.get("tappable") and min(w["rect"][2:]) < SMALLEST_TARGET:
                flaws.append(f"{w['path']}: target of {w['rect'][2]} by {w['rect'][3]}")
        for speech in self.all("Tutorial/Text") + self.all("Guide/Text"):
            flaws += [f"{ring['path']}: under the speech" for ring in self.all("Highlight")
                      if overlap(ring["rect"], speech["rect"])]
        flaws += [f"{w['path']}: float noise in {w['text']!r}" for w in self.widgets
                  if FLOAT_NOISE.search(w.get("text") or "")]
        lit = bool(self.all("Highlight"))
        shown = [w for w in self.widgets
                 if COUNTERS.search(w["path"]) or not lit and OFFERS.search(w["path"])]
        for part in self.speech_parts():
            flaws += [f"{w['path']}: under {part['path']}" for w in shown
                      if overlap(w["rect"], part["rect"])]
        return (flaws + self.picture_flaws() + self.card_flaws() + self.battle_flaws()
                + self.line_flaws() + self.panel_flaws() + self.soft_flaws())

    def soft_flaws(self):
        """A sprite drawn from a picture much smaller than it is on screen, while a larger one of
        it is baked; or one drawn from its largest bake much larger than the canvas's units. That
        bake is made for the canvas: one for the densest windows too would take the download past
        what a phone may fetch."""
        flaws = []
        for w in self.widgets:
            if "pixels" not in w or any(soft.search(w["sprite"]) for soft in SOFT_ON_PURPOSE):
                continue
            (width, height), (across, down) = w["pixels"], w["drawn"]
            times = min(across / width, down / height)
            if w["largest"] != w["pixels"]:
                times *= self.scale
            if times > SOFTEST:
                flaws.append(f"{w['path']}: {w['sprite']} drawn {times:.1f} times its {width} pixels")
        return flaws

    def line_flaws(self):
        """A line that begins with what never begins one, or a word parted between two lines."""
        flaws = []
        for w in self.widgets:
            lines = w.get("lines", [])
            for before, line in zip(lines, lines[1:]):
                if not before or before.endswith("\n") or not line:
                    continue  # a line feed may come anywhere
                if line[0] in LINE_HEADS:
                    flaws.append(f"{w['path']}: a line begins with {line[0]} in {w['text']!r}")
                elif any(word.match(before[-1]) and word.match(line[0])
                         and not word.fullmatch(before)  # a word longer than a line
                         for word in WORDS):
                    flaws.append(f"{w['path']}: {before[-1]}/{line[0]} parts a word in {w['text']!r}")
        return flaws

    def panel_flaws(self):
        """A large panel with little in it: a bare box where the screen could show something."""
        flaws = []
        for i, panel in enumerate(self.widgets):
            area = panel["rect"][2] * panel["rect"][3]
            if not panel.get("panel") or panel.get("tappable") or area < LARGE_PANEL:
                continue  # a large button is all target
            over = [w for w in self.widgets[i + 1:] if overlap(w["rect"], panel["rect"])]
            if any(NEVER_BARE.search(w["path"]) for w in over):
                continue
            held = [drawn(w) if w.get("sprite") else w["rect"] for w in over if holding(w)]
            if panel.get("text"):
                held.append(own_text(panel))
            if (empty := emptiness(panel["rect"], held)) > EMPTY_PANEL:
                flaws.append(f"{panel['path']}: a panel {empty:.0%} empty")
        return flaws

    def picture_flaws(self):
        """A text of a card over the card's monster picture, or a mark in front of it anywhere but
        in a corner, which hide part of the monster."""
        flaws = []
        for i, picture in enumerate(self.widgets):
            if not MONSTER_PICTURE.match(picture.get("sprite") or ""):
                continue
            card = picture["path"].rsplit("/", 1)[0] + "/"
            if card.count("/") < 2:
                continue  # straight on a screen, beside texts that may scroll past it
            square = drawn(picture)
            ours = [(j, w) for j, w in enumerate(self.widgets)
                    if w["path"].startswith(card) and not OVER_PICTURES.search(w["path"])]
            texts = [w for _, w in ours if w.get("text")]
            # A mark is smaller than the picture and lies in front of it, later in the list; a
            # larger figure, or another picture, belongs to a scene that stands them together.
            marks = [w for j, w in ours if j > i and w.get("sprite")
                     and not MONSTER_PICTURE.match(w["sprite"]) and max(w["rect"][2:]) < square[2]]
            flaws += [f"{w['path']}: over {picture['path']}" for w in texts
                      if overlap(shrunk(square, TOUCHING), w["rect"])]
            flaws += [f"{w['path']}: over {picture['path']}" for w in marks
                      if overlap(square, w["rect"]) and not in_corner(w["rect"], square)]
        return flaws

    def card_flaws(self):
        """A monster's picture far smaller than the room its card gives it, or a card much taller
        than what it holds: a card that stretches with bare bands instead of a larger picture. A
        card holds one monster's picture."""
        flaws = []
        pictures = [w for w in self.widgets
                    if MONSTER_PICTURE.match(w.get("sprite") or "") and w["sprite"] != EMPTY_PLACE]
        cards = [w["path"].rsplit("/", 1)[0] for w in pictures]
        for picture, card in zip(pictures, cards):
            if card.count("/") < 1 or cards.count(card) > 1:
                continue  # a screen's, or a page's that stands several together
            frame, square = picture["rect"], drawn(picture)
            if square[2] < SMALLEST_PICTURE * max(frame[2:]):
                flaws.append(f"{picture['path']}: a picture of {square[2]:.0f} in a frame of "
                             f"{frame[2]:.0f} by {frame[3]:.0f}")
            for box in (w for w in self.widgets if w["path"] == card and w.get("panel")):
                inner = [drawn(w) if w.get("sprite") else w["rect"] for w in self.widgets
                         if w["path"].startswith(card + "/") and holding(w)]
                if (empty := emptiness(box["rect"], inner, across=False)) > BAREST_CARD:
                    flaws.append(f"{card}: a card {empty:.0%} bare")
        return flaws

    def log_rows(self):
        """How many rows of the battle log can be read whole."""
        logs = self.all("Battle/Log")
        return sum(inside(row["rect"], logs[0]["rect"]) for row in self.widgets
                   if LOG_ROW.search(row["path"])) if logs else 0

    def battle_flaws(self):
        """Floating texts over an HP bar or over each other, a card over the log, and a log too
        short to follow."""
        flaws = []
        texts = [w for w in self.widgets if FLOATING.match(w["path"])]
        for i, text in enumerate(texts):
            card = FLOATING.match(text["path"])[1]
            bars = [w for w in self.widgets if w["path"] == f"{card}/HPBar"]
            flaws += [f"{text['path']}: over the HP" for bar in bars if overlap(text["rect"], bar["rect"])]
            flaws += [f"{text['path']}: over {other['path']}" for other in texts[i + 1:]
                      if overlap(text["rect"], other["rect"])]
        for log in self.all("Battle/Log"):
            flaws += [f"{w['path']}: over the log" for w in self.widgets
                      if CARD_PICTURE.search(w["path"]) and overlap(w["rect"], log["rect"])]
        rows = [w for w in self.widgets if LOG_ROW.search(w["path"])]
        if len(rows) >= LEAST_LOG_ROWS and self.log_rows() < LEAST_LOG_ROWS:
            flaws.append(f"Battle/Log: {self.log_rows()} rows to be read")
        return flaws

    def speech_parts(self):
        """What a speech lays over the screen: its figure, its words, its buttons. The prologue's
        backdrop hides the whole screen on purpose."""
        return [w for w in self.widgets if w["path"].split("/")[0] in SPEECHES
                and (w.get("tappable") or w.get("text") or w.get("sprite"))
                and w["path"] not in SPEECHES and "/Prologue" not in w["path"]]

    def __str__(self):
        lines = [f"scene {self.scene} (* can be tapped)"]
        for w in self.widgets:
            if w.get("tappable") or w.get("text"):
                mark = "*" if w.get("tappable") else " "
                lines.append(f"{mark} {w['path']} {w.get('text', '')}".replace("\n", "\\n"))
        return "\n".join(lines)


class Player:
    """One running game. `keys` are stored over a new player's save before it boots."""

    def __init__(self, keys=None, *, seed=1, size=SIZES[1], save=None, arena=None, debug=False,
                 flags=()):
        self.size = size
        command = [BUILD / "happo-drive", "--seed", str(seed), "--size", size, *flags]
        command += ["--save", save] if save else []
        command += ["--arena", arena] if arena else []
        command += ["--debug"] if debug else []
        # It inherits our deafness to SIGXFSZ, so that a limit on file sizes is a full disk to it.
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        encoding="utf-8", restore_signals=False)
        if keys:
            self.set(keys)
            self.restart()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.quit()

    def quit(self):
        """Ends the game in good order. A crash or a sanitizer's report fails here."""
        if self.process.returncode is None:
            self.process.communicate()
            assert self.process.returncode == 0, f"the driver ended with {self.process.returncode}"

    def kill(self):
        self.process.kill()
        self.process.communicate()

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = self.read_answer()
        assert answer, f"the driver died at: {command}"
        if not answer["ok"]:
            raise Refused(f"{command}: {answer['error']}")
        return answer

    def read_answer(self):
        return json.loads(self.process.stdout.readline() or "null")

    # Looking

    def screen(self):
        return Screen(self.send("dump"))

    @property
    def scene(self):
        return self.screen().scene

    def sees(self, name):
        return bool(self.screen().all(name))

    def can_tap(self, name):
        return any(w.get("tappable") for w in self.screen().all(name))

    def text(self, name):
        """The text of a label, or the texts inside any other widget, a line each."""
        return "\n".join(self.screen().texts(name))

    def reads(self, words):
        """Whether `words` are part of any text on the screen."""
        return any(words in text for text in self.screen().texts())

    def sprite(self, name):
        return self.screen().find(name).get("sprite")

    def shot(self, file):
        Path(file).parent.mkdir(parents=True, exist_ok=True)
        self.send(f"shot {file}")

    def audit(self, title=None):
        """Fails if the screen has a flaw. `title` names its picture."""
        screen = self.screen()
        if folder := os.environ.get("HAPPO_SHOTS"):
            self.shot(f"{folder}/{title or screen.scene}-{self.size}.png")
        flaws = screen.flaws()
        assert not flaws, "\n".join([f"{title or screen.scene} at {self.size}:", *flaws])

    # Acting

    def tap(self, *names, wait=SETTLE_SECONDS):
        """Taps each widget in turn, waiting after each."""
        for name in names:
            self.send(f"tap {self.screen().find(name, tappable=True)['path']}")
            self.wait(wait)

    def swipe(self, direction, wait=SETTLE_SECONDS):
        self.send(f"swipe {direction}")
        self.wait(wait)

    def type(self, name, text):
        self.send(f"type {self.screen().find(name, tappable=True)['path']} {text}")

    def wait(self, seconds):
        if seconds:
            self.send(f"wait {seconds}")

    def wait_until(self, condition, seconds=60, step=0.25):
        """Lets the game run until `condition()` holds, or until the widget it names is visible."""
        holds = condition if callable(condition) else lambda: self.sees(condition)
        for _ in range(round(seconds / step) + 1):
            if holds():
                return
            self.wait(step)
        raise AssertionError(f"waited {seconds} s in vain for {condition} in\n{self.screen()}")

    def wait_for_scene(self, scene):
        self.wait_until(lambda: self.scene == scene)
        self.wait(SETTLE_SECONDS)

    def enter(self):
        """From the boot to the base, or back into the run in progress."""
        self.wait_for_scene("Awake")
        self.tap("Agreement/Agree", "GameStart")
        if self.sees("Continue/Yes"):
            self.tap("Continue/Yes")
        return self

    def hear_out(self, speech="Tutorial", title=None):
        """Taps through a speech to its end, and returns its lines. With a `title`, audits each."""
        lines = []
        self.wait(SETTLE_SECONDS)
        while self.sees(f"{speech}/Text"):
            if title:
                self.audit(f"{title}-{len(lines):02}")
            lines.append(self.text(f"{speech}/Text"))
            assert len(lines) < 100, f"the speech never ends: {lines}"
            self.tap(speech)
        return lines

    def clock(self, minutes):
        self.send(f"clock {minutes}")

    def monkey(self, steps):
        return self.send(f"monkey {steps}")

    # The save

    def get(self, key):
        return self.send(f"get {key}")["value"]

    def set(self, keys):
        for key, value in keys.items():
            self.send(f"set {key} {json.dumps(value)}")

    def store(self):
        return self.send("store")["keys"]

    def restart(self):
        """Boots again as after a kill, so that only what was committed is left."""
        self.send("restart")


class PlayTest(unittest.TestCase):
    def player(self, keys=None, **options):
        """A game that ends with the test."""
        return self.enterContext(Player(keys, **options))

    def folder(self):
        """An empty folder that goes with the test."""
        return Path(self.enterContext(tempfile.TemporaryDirectory()))
