"""Mail through a relay that asks for TLS and a password."""

import logging
import os
import socket
import ssl
import subprocess
import tempfile
import unittest
from pathlib import Path
from unittest import mock
from urllib.parse import quote

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

from server.fixtures import Service, new_mail

SECRET = "p@ss:w/rd"

logging.getLogger("mail.log").disabled = True  # it would report every broken-off handshake


class Relay:
    """Notes the passwords and the mails that reach it."""

    def __init__(self):
        self.passwords, self.mails = [], []

    def authenticate(self, server, connection, envelope, mechanism, credentials):
        self.passwords.append(credentials.password.decode())
        return AuthResult(success=self.passwords[-1] == SECRET, handled=False)

    async def handle_DATA(self, server, connection, envelope):
        self.mails.append(envelope.rcpt_tos)
        return "250 OK"


class SecureMailTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.certificate, key = folder / "certificate.pem", folder / "key.pem"
        subprocess.run([*"openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc".split(),
                        "-subj", "/CN=relay", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", key, "-out", cls.certificate], capture_output=True, check=True)
        cls.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        cls.tls.load_cert_chain(cls.certificate, key)

    def sign_up(self, scheme="smtp", host="127.0.0.1", password=SECRET, trusted=True, **offer):
        """The sign-up's status, and how many passwords and mails the relay then has."""
        with socket.create_server(("127.0.0.1", 0)) as probe:
            port = probe.getsockname()[1]
        relay = Relay()
        smtp = Controller(relay, hostname="127.0.0.1", port=port, ready_timeout=30,
                          authenticator=relay.authenticate, auth_require_tls=False, **offer)
        smtp.start()
        self.addCleanup(smtp.stop)
        url = f"{scheme}://arena:{quote(password, safe='')}@{host}:{port}"
        trust = {"SSL_CERT_FILE": str(self.certificate)} if trusted else {}
        with mock.patch.dict(os.environ, trust), Service(smtp=url) as service:
            status = service.client().post("/v1/signup", {"mail": new_mail()}).status
            self.assertNotRegex(service.log(), "p@ss|p%40ss|wrong")
        return status, len(relay.passwords), len(relay.mails)

    def test_the_password_travels_inside_tls(self):
        self.assertEqual(self.sign_up(tls_context=self.tls, require_starttls=True), (200, 1, 1))
        self.assertEqual(self.sign_up("smtps", ssl_context=self.tls), (200, 1, 1))

    def test_a_doubtful_relay_never_hears_the_password(self):
        self.assertEqual(self.sign_up(), (503, 0, 0), "no STARTTLS")
        self.assertEqual(self.sign_up(tls_context=self.tls, trusted=False), (503, 0, 0))
        self.assertEqual(self.sign_up(tls_context=self.tls, host="localhost"), (503, 0, 0))

    def test_a_refused_password_is_a_failure(self):
        self.assertEqual(self.sign_up(tls_context=self.tls, password="wrong"), (503, 1, 0))


if __name__ == "__main__":
    unittest.main()
