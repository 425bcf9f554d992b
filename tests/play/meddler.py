"""A proxy in front of the arena service that can spoil the answers of chosen routes."""

import http.client
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HANG, HANG_UP, LOSE = "hang", "hang up", "lose the answer"


class Meddler(ThreadingHTTPServer):
    """`faults` maps a part of a path to HANG, HANG_UP, LOSE (the service hears it, the game does
    not) or a (status, body) to answer with."""

    def __init__(self, service):
        super().__init__(("127.0.0.1", 0), _Handler)
        self.service = service
        self.url = "http://%s:%d" % self.server_address
        self.faults = {}
        self.seen = []  # "GET /v1/…", in order
        self.closing = threading.Event()
        threading.Thread(target=self.serve_forever).start()

    def __exit__(self, *_):
        self.closing.set()
        self.shutdown()
        self.server_close()


class _Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.server.seen.append(f"{self.command} {self.path}")
        fault = next((f for part, f in self.server.faults.items() if part in self.path), None)
        if fault == HANG:
            self.server.closing.wait()
        elif fault == LOSE:
            self.pass_on(body)
        elif fault != HANG_UP:
            self.answer(*(fault or self.pass_on(body)))

    do_POST = do_PUT = do_GET

    def pass_on(self, body):
        connection = http.client.HTTPConnection(*self.server.service.address)
        connection.request(self.command, self.path, body or None, dict(self.headers))
        response = connection.getresponse()
        reply = response.status, response.read().decode()
        connection.close()
        return reply

    def answer(self, status, text):
        self.send_response(status)
        self.send_header("Content-Length", len(text.encode()))
        self.end_headers()
        self.wfile.write(text.encode())

    def log_message(self, *_):
        pass
