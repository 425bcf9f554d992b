"""A service that answers in every odd way. It prints its plain address and one with a certificate
that nobody has signed, and ends when nobody reads its output any more."""

import json
import select
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

finished = []


class Handler(BaseHTTPRequestHandler):
    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        time.sleep({"/slow": 0.2, "/silent": 600}.get(self.path, 0))
        finished.append(self.path)
        echo = {"method": self.command, "bearer": self.headers["Authorization"], "body": body,
                "finished": " ".join(finished)}
        status, text = {
            "/portal": (200, "<html>Please log in</html>"),
            "/deep": (200, '{"a":' * 100000 + "1" + "}" * 100000),
            "/gateway": (502, "<html>Bad gateway</html>"),
            "/records": (200, '{"open":true,"huge":4294967296,"results":[{"Rate":-5},7]}'),
        }.get(self.path, (200, json.dumps(echo)))
        self.send_response(status)
        self.end_headers()
        self.wfile.write(text.encode())

    do_GET = do_PUT = answer

    def log_message(self, *_):
        pass


plain, secure = (ThreadingHTTPServer(("127.0.0.1", 0), Handler) for _ in range(2))
with tempfile.NamedTemporaryFile() as pem:
    subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -keyout - "
                   "-subj /CN=127.0.0.1".split(), stdout=pem, stderr=subprocess.DEVNULL, check=True)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(pem.name)
secure.socket = tls.wrap_socket(secure.socket, server_side=True)
for server in plain, secure:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"http://127.0.0.1:{plain.server_port}/ https://127.0.0.1:{secure.server_port}", flush=True)

hang_up = select.poll()
hang_up.register(sys.stdout, select.POLLERR)
hang_up.poll()
