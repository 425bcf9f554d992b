"""Signing up by mail, logging in and out, and the nickname."""

import email
import email.policy
import socket
import unittest
from concurrent.futures import ThreadPoolExecutor
from urllib.parse import urlencode

from aiosmtpd.controller import Controller

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import PASSWORD, link_token, new_mail


class Inbox(list):
    async def handle_DATA(self, server, session, envelope):
        self.append(envelope)
        return "250 OK"


class Accounts(ServiceCase):
    def test_link_sets_the_password_once(self):
        client, mail = self.service.client(), new_mail()
        token = self.service.request_link(mail)
        self.assertRefused(client.log_in(mail), 401)
        self.assertIn(token, client.get("/v1/confirm", token=token).body.decode())

        for weak in ["", "1234567", "七文字しかない", "x" * 129, b"\xff" * 9]:
            self.assertRefused(client.confirm(token, weak), 400)
        again = client.call("POST", "/v1/confirm", urlencode({"token": token}).encode(),
                            {"Accept": "text/html"})
        self.assertEqual((again.status, b"<form" in again.body), (400, True))

        password = "八文字 +&=%あ"
        self.assertEqual(client.confirm(token, password).status, 200)
        self.assertRefused(client.confirm(token), 400)
        self.assertRefused(client.get("/v1/confirm", token=token), 400)
        self.assertRefused(client.log_in(mail), 401)
        self.assertEqual(set(client.log_in(f" {mail.upper()} ", password).json), {"token", "userName"})
        self.assertRegex(client.user_name, "^[0-9a-f]+$")

    def test_racing_uses_of_a_link_have_one_winner(self):
        token = self.service.request_link(new_mail())
        clients = [service.client() for service in (self.service, self.start()) * 2]
        with ThreadPoolExecutor() as pool:
            statuses = sorted(pool.map(lambda client: client.confirm(token).status, clients))
        self.assertEqual(statuses, [200, 400, 400, 400])

    def test_links_and_logins_expire(self):
        player = self.service.new_player()
        token = self.service.request_link(new_mail())
        self.sql("UPDATE links SET expires_at = expires_at - 3601")
        self.sql("UPDATE logins SET expires_at = expires_at - 366 * 86400")
        self.assertRefused(player.confirm(token), 400)
        self.assertRefused(player.get("/v1/arenaData"), 401)

    def test_signing_up_again_replaces_the_password_and_keeps_the_account(self):
        player = self.service.new_player("Hana")
        known, unknown = (player.post("/v1/signup", {"mail": m}) for m in (player.mail, new_mail()))
        self.assertEqual((known.status, known.body), (unknown.status, unknown.body))
        self.assertEqual(player.get("/v1/arenaData").status, 200)

        self.service.follow_link(player.mail, "another password")
        self.assertRefused(player.get("/v1/arenaData"), 401)
        self.assertRefused(player.log_in(player.mail), 401)
        answer = self.service.client().log_in(player.mail, "another password").json
        self.assertEqual((answer["userName"], answer["NickName"]), (player.user_name, "Hana"))

    def test_unsound_addresses_get_no_mail(self):
        for mail in ["", "nobody", "@a.jp", "a@", "a@b@c.jp", "a b@c.jp", "a@b.jp\r\nBcc: c@d.jp",
                     "<a>@b.jp", "a@b.jp,c@d.jp", "あ@b.jp", "a" * 250 + "@b.jp", 7, None]:
            with self.subTest(mail=mail):
                self.assertRefused(self.service.client().post("/v1/signup", {"mail": mail}), 400)
        self.assertEqual(list(self.service.outbox.iterdir()), [])

    def test_smtp_carries_a_link_to_the_public_address(self):
        with socket.create_server(("127.0.0.1", 0)) as probe:
            port = probe.getsockname()[1]
        service = self.start(smtp=f"smtp://127.0.0.1:{port}", mail_from="arena@happo.example",
                             public_url="https://happo.example/")
        client, mail = service.client(), new_mail()
        client.headers["Host"] = client.headers["X-Forwarded-Host"] = "evil.example"
        self.assertRefused(client.post("/v1/signup", {"mail": mail}), 503)

        inbox = Inbox()
        smtp = Controller(inbox, hostname="127.0.0.1", port=port, ready_timeout=30)
        smtp.start()
        self.addCleanup(smtp.stop)
        self.assertEqual(client.post("/v1/signup", {"mail": mail}).status, 200)
        [envelope] = inbox
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        self.assertEqual((envelope.mail_from, envelope.rcpt_tos), ("arena@happo.example", [mail]))
        self.assertIn("八方迷宮", message["Subject"])
        self.assertIn("\nhttps://happo.example/v1/confirm?token=", message.get_content())
        self.assertEqual(client.confirm(link_token(message.get_content())).status, 200)

    def test_logout_ends_only_that_token(self):
        phone, tablet = self.service.new_player(), self.service.client()
        tablet.log_in(phone.mail)
        self.assertEqual(phone.post("/v1/logout").status, 200)
        self.assertEqual(tablet.get("/v1/arenaData").status, 200)
        for caller in (phone, self.service.client()):
            for method, path in [("POST", "/v1/logout"), ("PUT", "/v1/me"), ("PUT", "/v1/arenaData/me"),
                                 ("GET", "/v1/arenaData"), ("GET", "/v1/arenaData/count?above=0"),
                                 ("POST", "/v1/rateRuns"), ("POST", "/v1/rateRuns/battle"),
                                 ("POST", "/v1/rateRuns/end")]:
                self.assertRefused(caller.call(method, path), 401)

    def test_nickname_follows_the_rule_and_is_set_once(self):
        player = self.service.new_player(None)
        for name in ["", "ninechars", "a b", "a,b", "a^", "a[", "a\\", "a`", 'a"', "a\0", "たろう", 5]:
            with self.subTest(name=name):
                self.assertRefused(player.put("/v1/me", {"NickName": name}), 400)
        for _ in range(2):
            self.assertEqual(player.put("/v1/me", {"NickName": "aZ-_0189"}).status, 200)
        self.assertRefused(player.put("/v1/me", {"NickName": "other"}), 409)
        self.assertEqual(player.log_in(player.mail).json["NickName"], "aZ-_0189")

    def test_guessing_is_throttled_across_processes_but_the_owner_is_not(self):
        owner, guesser = self.service.new_player(), self.service.client()
        for _ in range(11):
            self.assertEqual(owner.log_in(owner.mail).status, 200)
        for _ in range(10):
            self.assertRefused(guesser.log_in(owner.mail, "wrong guess"), 401)
        guesser.service = self.start()
        self.assertRefused(guesser.log_in(owner.mail), 429)
        self.assertEqual(owner.log_in(owner.mail).status, 200)
        self.pass_time(60)
        self.assertEqual(guesser.log_in(owner.mail).status, 200)

    def test_signup_is_throttled_by_address_and_by_client(self):
        mail, client = new_mail(), self.service.client()
        to_one = [self.service.client().post("/v1/signup", {"mail": mail}).status for _ in range(6)]
        self.assertEqual(to_one, [200] * 5 + [429])
        self.assertEqual(len(self.service.mails_to(mail)), 5)
        # Neither a made-up first hop nor a new address within one IPv6 network is a new client.
        from_one = [client.call("POST", "/v1/signup", {"mail": new_mail()},
                                {"X-Forwarded-For": f"10.0.0.{n}, 2001:db8::{n}"}).status
                    for n in range(61)]
        self.assertEqual(from_one, [200] * 60 + [429])

    def test_no_secret_is_stored_or_logged(self):
        player = self.service.new_player()
        link = self.service.request_link(new_mail())
        kept = self.service.log() + "".join(
            self.sql(f"SELECT * FROM {table}") for table in ("accounts", "links", "logins", "attempts"))
        self.assertIn("$argon2id$v=19$m=19456,t=2,", kept)
        for secret in (PASSWORD, player.token, link):
            self.assertNotIn(secret, kept)


class AccountsOnSqlite(Accounts, OnSqlite):
    pass


class AccountsOnPostgres(Accounts, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
