"""Makes HTTP requests that are nearly right: a sound one for some route, with a few things wrong."""

import json
from dataclasses import dataclass
from urllib.parse import urlencode

from server.fixtures import record

ODD_VALUES = [None, True, [], {}, [[1]], {"$gt": 0}, "", " ", "0", "\0", "\ud800", "'; DROP TABLE records; --",
              "a,b", "../..", "%s%n", "😀" * 9, "x" * 3000, "x" * 20_000, -1, 0, 1, 999, 1000, 1.5, 1e308,
              2**31, -2**31, 2**63 - 1, -2**63, 2**64, 10**40]
ODD_BYTES = [b"\0", b"\xff", b"\xc0\x80", b"%", b"%00", b"%ff", b"&", b"=", b'"', b"\\", b"{", b"[" * 900,
             b"/", b"/../", b"?", b"-", b"9" * 30]
METHODS = ["GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH", "get"]


@dataclass
class Request:
    path: str  # of the route that it set out from
    data: bytes
    complete: bool  # otherwise the service may rightly wait for more


class Fuzzer:
    def __init__(self, dice, user_name):
        self.dice = dice
        self.link = {"token": "", "password": "12345678"}
        login = {"mail": "fuzz@example.com", "password": "12345678"}
        self.routes = [  # method, path, how the fields travel, fields
            ("GET", "/healthz", "query", {}),
            ("GET", "/index.html", "query", {}),
            ("POST", "/v1/signup", "json", {"mail": login["mail"]}),
            ("GET", "/v1/confirm", "query", self.link),
            ("POST", "/v1/confirm", "form", self.link),
            ("POST", "/v1/login", "json", login),
            ("GET", "/v1/operationData/default", "query", {}),
            ("POST", "/v1/logout", "json", {}),
            ("PUT", "/v1/me", "json", {"NickName": "Fuzz"}),
            ("PUT", "/v1/arenaData/me", "json", record(userName=user_name)),
            ("PUT", "/v1/arenaData/me", "json", {"Rate": 1100}),
            ("POST", "/v1/rateRuns/battle", "json", {"run": "0" * 24, "battle": 0}),
            ("POST", "/v1/rateRuns/end", "json", {"run": "0" * 24}),
            ("GET", "/v1/arenaData", "query", {"userName": user_name}),
            ("GET", "/v1/arenaData", "query", {"skip": 5, "limit": 40}),
            ("GET", "/v1/arenaData/count", "query", {"above": 1000}),
        ]
        # These use up their token when they succeed, and a new one costs a password hash.
        self.weights = [1 if route[:2] in (("POST", "/v1/logout"), ("POST", "/v1/confirm")) else 6
                        for route in self.routes]

    def request(self, token, link_token):
        self.link["token"] = link_token
        [(method, path, carrier, fields)] = self.dice.choices(self.routes, self.weights)
        fields = self.spoil_fields(fields)
        form = urlencode(fields, errors="surrogatepass").encode()
        target = path.encode() + (b"?" + form if carrier == "query" and form else b"")
        body = {"json": json.dumps(fields).encode(), "form": form, "query": b""}[carrier]
        if self.chance(0.08):
            method = self.dice.choice(METHODS)

        head = [b"%s %s HTTP/1.1" % (method.encode(), self.spoil(target, 0.15)), b"Host: arena",
                b"Authorization: " + self.spoil(b"Bearer " + token.encode(), 0.08),
                b"X-Forwarded-For: " + self.spoil(b"10.9.9.%d" % self.dice.randrange(256), 0.3),
                b"Accept: " + self.dice.choice([b"text/html", b"*/*"])]
        data = b"\r\n".join(head) + b"\r\n" + self.frame(self.spoil(body, 0.25))
        if self.chance(0.1):
            # Nobody waits for its answer, so it must not be able to change the caller's state later on.
            return Request(path, self.wreck(data.replace(token.encode(), b"0" * len(token))), complete=False)
        return Request(path, data, complete=True)

    def chance(self, probability):
        return self.dice.random() < probability

    def spoil_fields(self, fields):
        fields = dict(fields)
        while self.chance(0.5):
            key = self.dice.choice([*fields, "extra"])
            if self.chance(0.2):
                fields.pop(key, None)
            else:
                fields[key] = self.dice.choice(ODD_VALUES)
        return fields

    def spoil(self, data, probability):
        while self.chance(probability):
            at = self.dice.randint(0, len(data))
            data = data[:at] + self.dice.choice(ODD_BYTES) + data[at + self.dice.choice([0, 1, 8]):]
        return data

    def frame(self, body):
        if body and self.chance(0.2):
            return b"Transfer-Encoding: chunked\r\n\r\n%x\r\n%s\r\n0\r\n\r\n" % (len(body), body)
        return b"Content-Length: %d\r\n\r\n%s" % (len(body), body)

    def wreck(self, data):
        """Breaks HTTP itself, and cuts the request short."""
        at = self.dice.randrange(len(data))
        noise = self.dice.choice([b"", b"\r\n", b"\n\n", b" ", b":", self.dice.randbytes(40), b"A" * 40_000])
        return (data[:at] + noise + data[at:])[:self.dice.randrange(len(data) + len(noise))]
