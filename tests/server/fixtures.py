"""A real arena service, and a throwaway PostgreSQL, for tests and benchmarks.

    with Service() as service:              # SQLite in a temporary folder, mail into an outbox
        service.run("seed", 40)
        player = service.new_player("Taro")  # signed up by mail and logged in
        player.put("/v1/arenaData/me", record(**monster(0, 7)))
        service.rate(player, 1200)           # as an operator would: no game can

    with Postgres() as postgres, Service(postgres.new_database()) as service: ...
"""

import functools
import glob
import http.client
import itertools
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import uuid
from dataclasses import dataclass
from pathlib import Path
from urllib.parse import urlencode, urlsplit

BUILD = Path(os.environ.get("HAPPO_BUILD", Path(__file__).resolve().parents[2] / "build"))
PROGRAM = BUILD / "happo-arena"
PASSWORD = "correct horse"
PATIENCE = 60  # seconds before a wait counts as a hang

_serials = itertools.count(1)


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.01)
    return result


@functools.cache
def catalogue():
    """The game's tables, as its driver tells them."""
    with subprocess.Popen([BUILD / "happo-drive"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True) as drive:
        answer, _ = drive.communicate("catalogue\n", PATIENCE)
    return json.loads(answer.splitlines()[0])["tables"]


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def arena_stats(kind, dna):
    """What a monster of the kind with these DNA traits has in the arena, worked out here on our
    own in single precision, so that a test can make any legal deck."""
    tables, stats = catalogue(), {}
    for stat in ("HP", "ATK", "DEF", "POW", "SPD"):
        percent = sum(int(tables[f"DNAAmount{n}"][str(trait)]) for trait in dna for n in (1, 2)
                      if tables[f"DNAType{n}"][str(trait)] in (stat, "ALL"))
        points = _single(_single(_single(percent / 100) + 1) * (200 * int(tables[f"MonsterStatusRank{stat}"][str(kind)])))
        value = points if stat == "HP" else _single(_single(points / 10) + 1)
        stats[stat] = max(round(value), 1)
    return stats


def monster(place, kind=0, dna=(0,) * 16, **fields):
    """The keys of one monster of a record, caught with its own skill and these DNA traits."""
    values = {"ID": kind, "Tactics": 0, "SkillCount": 1, "Skill_0": kind,
              **{f"Skill_{n}": 0 for n in range(1, 5)}, **arena_stats(kind, dna), **fields}
    return {f"m{place}_{key}": value for key, value in values.items()}


def record(**changes):
    """The record of a deck of three monsters of the first kind with HP+12% in every DNA place,
    without the rating and the two names."""
    return {"Operatoer": 0, "Icon": 0, **monster(0), **monster(1), **monster(2), **changes}


def new_mail():
    return f"player-{uuid.uuid4().hex[:12]}@example.com"


def link_token(text):
    return re.search(r"/v1/confirm\?token=(\w+)", text)[1]


@dataclass
class Reply:
    status: int
    headers: http.client.HTTPMessage
    body: bytes

    @property
    def json(self):
        return json.loads(self.body)


class Client:
    """Calls a service. Each client seems to come from an address of its own, as through a proxy."""

    def __init__(self, service, headers=None):
        serial = next(_serials)
        self.service = service
        self.headers = {"X-Forwarded-For": f"10.{os.getpid() % 256}.{serial // 256}.{serial % 256}",
                        **(headers or {})}

    def call(self, method, path, body=None, headers=None):
        """`body` is sent as JSON unless it is bytes."""
        if body is not None and not isinstance(body, bytes):
            body = json.dumps(body).encode()
        connection = http.client.HTTPConnection(*self.service.address, timeout=PATIENCE)
        try:
            connection.request(method, path, body, {**self.headers, **(headers or {})})
            response = connection.getresponse()
            return Reply(response.status, response.headers, response.read())
        finally:
            connection.close()

    def get(self, path, **query):
        return self.call("GET", f"{path}?{urlencode(query)}" if query else path)

    def post(self, path, body=None):
        return self.call("POST", path, body)

    def put(self, path, body):
        return self.call("PUT", path, body)

    def confirm(self, token, password=PASSWORD):
        return self.post("/v1/confirm", urlencode({"token": token, "password": password}).encode())

    def log_in(self, mail, password=PASSWORD):
        """On success, later calls carry the token."""
        reply = self.post("/v1/login", {"mail": mail, "password": password})
        if reply.status == 200:
            self.mail, self.token, self.user_name = mail, reply.json["token"], reply.json["userName"]
            self.headers["Authorization"] = f"Bearer {self.token}"
        return reply

    def own_record(self):
        results = self.get("/v1/arenaData", userName=self.user_name).json["results"]
        return results[0] if results else None

    def through(self, service):
        """The same log-in, calling another process."""
        other = Client(service, self.headers)
        other.user_name = self.user_name
        return other


class Service:
    """`happo-arena serve` on a free port. Flags are keywords: `app_key="k"` is `--app-key k`.

    It believes the `X-Forwarded-For` of `Client`, unless told `trust_proxy=None`."""

    def __init__(self, db=None, **flags):
        self.folder = Path(tempfile.mkdtemp(prefix="happo-arena-"))
        self.db = db or str(self.folder / "arena.db")
        self.outbox = self.folder / "outbox"
        flags = {"trust_proxy": "127.0.0.1", **flags}
        self.flags = flags if "smtp" in flags else {"outbox": self.outbox, **flags}
        self.address = ("127.0.0.1", 0)
        self.start()

    def start(self):
        """Again after `stop` or `kill`, on the same port."""
        flags = [f"--{name.replace('_', '-')}={value}" for name, value in self.flags.items()
                 if value is not None]
        with open(self.folder / "log", "a") as log:
            self.process = subprocess.Popen(
                [PROGRAM, "serve", "--db", self.db, "--listen", "%s:%d" % self.address, *flags],
                stdout=subprocess.PIPE, stderr=log, text=True)
        with self.process.stdout as output:
            greeting = output.readline()
        assert greeting.startswith("listening on "), self.log()
        self.url = greeting.split()[-1]
        self.address = (urlsplit(self.url).hostname, urlsplit(self.url).port)

    def stop(self):
        self.process.terminate()
        assert self.process.wait(PATIENCE) == 0, self.log()

    def kill(self):
        self.process.kill()
        self.process.wait()

    def close(self):
        try:
            if self.process.returncode is None:
                self.stop()
        finally:
            self.kill()
            shutil.rmtree(self.folder)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def run(self, command, *arguments):
        """`run("seed", 40)` or `run("gate", "--open")`, on this service's database."""
        return subprocess.run([PROGRAM, command, "--db", self.db, *map(str, arguments)],
                              check=True, capture_output=True, text=True).stdout

    def rate(self, player, rating):
        """Sets the rating of a player who has a record, by hand."""
        return self.run("rate", "--", player.user_name, rating)

    def log(self):
        return (self.folder / "log").read_text()

    def refusals(self):
        """The log's lines about refusals that may be attacks, as `{"client", "user", "reason"}`."""
        lines = re.findall(r"^\S+Z refused (.*)$", self.log(), re.MULTILINE)
        return [json.loads(line) for line in lines]

    def failures(self):
        """The rest of the log: what went wrong in the service itself."""
        return re.sub(r"^\S+Z refused .*\n", "", self.log(), flags=re.MULTILINE)

    def client(self):
        return Client(self, {"X-App-Key": self.flags["app_key"]} if "app_key" in self.flags else {})

    def mails_to(self, mail):
        """Oldest first."""
        texts = (path.read_text(encoding="utf-8") for path in sorted(self.outbox.glob("*.txt")))
        return [text for text in texts if f"To: {mail}\n" in text]

    def request_link(self, mail):
        """Signs up, and returns the token of the mailed link."""
        assert self.client().post("/v1/signup", {"mail": mail}).status == 200
        return link_token(self.mails_to(mail)[-1])

    def follow_link(self, mail, password=PASSWORD):
        """Sets the password through the latest mail to that address, as a browser would."""
        reply = self.client().confirm(link_token(self.mails_to(mail)[-1]), password)
        assert reply.status == 200, reply

    def new_player(self, nickname="Taro"):
        """A logged-in `Client` with `mail`, `token` and `user_name`. `None` leaves it nameless."""
        player, mail = self.client(), new_mail()
        assert player.confirm(self.request_link(mail)).status == 200
        assert player.log_in(mail).status == 200
        if nickname:
            assert player.put("/v1/me", {"NickName": nickname}).status == 200
        return player


class Postgres:
    """A PostgreSQL of its own, on a Unix socket in a temporary folder."""

    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="happo-postgres-"))
        self.programs = Path(max(glob.glob("/usr/lib/postgresql/*/bin/initdb"))).parent
        self.as_owner = {"cwd": self.folder}
        if os.geteuid() == 0:  # PostgreSQL refuses to run as root
            shutil.chown(self.folder, "postgres")
            self.as_owner["user"] = "postgres"
        subprocess.run([self.programs / "initdb", "-D", "data", "-U", "happo", "-A", "trust",
                        "-E", "UTF8", "--no-locale", "--no-sync"],
                       check=True, stdout=subprocess.DEVNULL, **self.as_owner)
        self.start()

    def start(self):
        with open(self.folder / "log", "a") as log:
            self.process = subprocess.Popen(
                [self.programs / "postgres", "-D", "data", "-k", self.folder, "-h", ""],
                stdout=log, stderr=log, **self.as_owner)
        ready = [self.programs / "pg_isready", "-q", "-d", self.url("postgres")]
        wait_until(lambda: subprocess.run(ready).returncode == 0, "PostgreSQL to start")

    def crash(self):
        """Stops at once, without a checkpoint; `start` recovers from the log."""
        self.process.send_signal(signal.SIGQUIT)
        self.process.wait()

    def close(self):
        self.crash()
        shutil.rmtree(self.folder)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def url(self, name):
        return f"postgresql://happo@/{name}?host={self.folder}"

    def sql(self, url, statement):
        return subprocess.run([self.programs / "psql", "-XAtq", "-d", url, "-c", statement],
                              check=True, capture_output=True, text=True).stdout

    def new_database(self):
        """The URL of an empty one."""
        name = f"arena{next(_serials)}"
        self.sql(self.url("postgres"), f"CREATE DATABASE {name}")
        return self.url(name)
