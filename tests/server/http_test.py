"""What needs no particular database: the application key, origins, the phone's files, slow clients."""

import resource
import select
import socket
import tempfile
import time
import unittest
from contextlib import ExitStack
from pathlib import Path

from server.cases import OnSqlite, ServiceCase
from server.fixtures import Client, wait_until


class Http(ServiceCase, OnSqlite):
    def test_the_application_key_guards_all_but_health_and_the_mailed_link(self):
        service = self.start(app_key="sesame")
        player = service.new_player()
        for key in ({}, {"X-App-Key": "sesam"}):
            stranger = Client(service, {"Authorization": f"Bearer {player.token}", **key})
            for method, path in [("POST", "/v1/signup"), ("POST", "/v1/login"), ("GET", "/v1/arenaData"),
                                 ("GET", "/v1/operationData/default")]:
                self.assertRefused(stranger.call(method, path), 403)
            self.assertEqual(stranger.get("/healthz").status, 200)
            self.assertRefused(stranger.get("/v1/confirm", token="0"), 400)

    def test_only_allowed_origins_may_read_answers(self):
        allowed = "https://game.example"
        client = self.start(app_key="sesame", allow_origin=f"https://b.example,{allowed}/").client()
        del client.headers["X-App-Key"]
        preflight = client.call("OPTIONS", "/v1/me", headers={"Origin": allowed})
        self.assertEqual(preflight.status, 204)
        self.assertIn("PUT", preflight.headers["Access-Control-Allow-Methods"])
        self.assertIn("X-App-Key", preflight.headers["Access-Control-Allow-Headers"])
        for caller, origin, expected in [(client, allowed, allowed), (client, allowed + ".evil", None),
                                         (self.service.client(), allowed, None)]:
            refusal = caller.call("PUT", "/v1/me", headers={"Origin": origin})
            self.assertEqual(refusal.headers["Access-Control-Allow-Origin"], expected)

    def test_a_dripping_client_is_dropped_and_holds_up_nobody(self):
        beginnings = [b"GET /", b"GET / HTTP/1.1\r\nX: ",
                      b"POST /v1/login HTTP/1.1\r\nHost: x\r\nContent-Length: 16000\r\n\r\n"] * 20
        open_ones = [self.enterContext(socket.create_connection(self.service.address)) for _ in beginnings]
        for connection, beginning in zip(open_ones, beginnings):
            connection.sendall(beginning)
        self.service.new_player()

        def all_dropped():
            for dropped in select.select(open_ones, [], [], 0.5)[0]:
                open_ones.remove(dropped)
            for connection in open_ones:
                connection.send(b"a")
            return not open_ones

        wait_until(all_dropped, "the slow connections to be dropped")

    def test_one_client_holding_connections_open_holds_up_nobody_else(self):
        _, most = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (most, most))
        for how, beginning in [("slow", b"GET / HTTP/1.1\r\nX: "), ("idle", b"")]:
            with self.subTest(how), ExitStack() as sockets:
                service = self.start(trust_proxy=None)

                def connect(source):
                    connection = sockets.enter_context(socket.socket())
                    connection.settimeout(2)
                    connection.bind((source, 0))
                    connection.connect(service.address)
                    return connection

                # More requests than the service takes connections from everyone together.
                hog = []
                try:
                    for _ in range(min(8_500, most - 100)):
                        hog.append(connect("127.0.0.2"))
                        hog[-1].sendall(beginning)
                except OSError:
                    pass  # the rest waits in the backlog
                began = time.monotonic()
                honest = connect("127.0.0.3")
                honest.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                honest.settimeout(60)
                self.assertIn(b" 200 ", honest.recv(4096))
                self.assertLess(time.monotonic() - began, 1, f"after {len(hog)} {how} connections")
                # Answered while the hog's first requests still wait, so not once they were dropped.
                self.assertEqual(select.select(hog[:16], [], [], 0)[0], [])

                service.stop()
                lines = [line for line in service.refusals() if "connections" in line["reason"]]
                self.assertEqual({line["client"] for line in lines}, {"127.0.0.2"})
                self.assertEqual(len(lines), 2, lines)  # when it tripped, and how many it was refused


class Web(ServiceCase, OnSqlite):
    def setUp(self):
        self.outside = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.web = self.outside / "web"
        (self.web / "audio").mkdir(parents=True)
        for name in ["index.html", "game.wasm", "game.wasm.br", "game.wasm.gz", "page.0123abcd.js",
                     "audio/title.ogg", ".hidden", "../web-secret"]:
            (self.web / name).write_text(name)
        self.client = self.start(web=self.web).client()

    def test_files_come_with_their_type_caching_and_best_encoding(self):
        for path, accepted, file, media_type, encoding, kept in [
                ("/?seed=1", "br", "index.html", "text/html; charset=utf-8", None, False),
                ("/game.wasm", "gzip, deflate, br", "game.wasm.br", "application/wasm", "br", False),
                ("/game.wasm", "br;q=0, gzip;q=0.5", "game.wasm.gz", "application/wasm", "gzip", False),
                ("/game.wasm", "identity", "game.wasm", "application/wasm", None, False),
                ("/page.0123abcd.js", "", "page.0123abcd.js", "text/javascript; charset=utf-8", None, True),
                ("/audio/title.ogg", "gzip", "audio/title.ogg", "audio/ogg", None, False)]:
            with self.subTest(path=path, accepted=accepted):
                reply = self.client.call("GET", path, headers={"Accept-Encoding": accepted})
                self.assertEqual((reply.body.decode(), reply.headers["Content-Type"],
                                  reply.headers["Content-Encoding"], reply.headers["Vary"],
                                  "immutable" in reply.headers["Cache-Control"]),
                                 (file, media_type, encoding, "Accept-Encoding", kept))

    def test_an_unchanged_file_is_not_sent_again(self):
        known = {"If-None-Match": self.client.get("/").headers["ETag"]}
        self.assertEqual(self.client.call("GET", "/", headers=known).status, 304)
        (self.web / "index.html").write_text("a new build")
        self.assertEqual(self.client.call("GET", "/", headers=known).body, b"a new build")

    def test_nothing_outside_the_folder_is_served(self):
        secret = self.outside / "web-secret"
        (self.web / "link").symlink_to(secret)
        (self.web / "up").symlink_to(self.outside)
        (self.web / "index.html.gz").symlink_to(secret)
        for path in ["/../web-secret", "/%2e%2e/web-secret", "/audio/..%2f..%2fweb-secret", "-secret",
                     f"/{secret}", "/link", "/up/web-secret", "/.hidden", "/audio", "/audio/", "/" + "a" * 5000,
                     # No file's name holds a NUL: the name is not the part before it.
                     "/index.html%00.js", "/audio/title.ogg%00/../../web-secret"]:
            with self.subTest(path=path[:40]):
                self.assertRefused(self.client.get(path), 404)
        self.assertEqual(self.client.call("GET", "/", headers={"Accept-Encoding": "gzip"}).body, b"index.html")


if __name__ == "__main__":
    unittest.main()
