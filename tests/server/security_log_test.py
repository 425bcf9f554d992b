"""The lines that tell an operator of refusals that an attacker would earn."""

import re
import unittest

from server.cases import OnSqlite, ServiceCase
from server.fixtures import PASSWORD, link_token, new_mail


def address(client):
    return client.headers["X-Forwarded-For"]


def probe(client, headers=None, times=10):
    """By default, enough unknown tokens to be logged."""
    for n in range(times):
        reply = client.call("GET", "/v1/arenaData", headers={"Authorization": f"Bearer {n}", **(headers or {})})
        assert reply.status == 401, reply


class SecurityLog(ServiceCase, OnSqlite):
    def test_the_client_is_what_trusted_proxies_say_and_nothing_else(self):
        trusting = self.start(trust_proxy="127.0.0.0/8,10.1.0.0/16")
        for forwarded, client in [("6.6.6.6, 198.51.100.1", "198.51.100.1"),
                                  ("198.51.100.2, 10.1.1.1,127.0.0.5", "198.51.100.2"),
                                  ("10.2.0.1, 10.1.0.1", "10.2.0.1"),
                                  ("::ffff:198.51.100.3", "198.51.100.3"),
                                  ("2001:db8:1:2:3:4:5:6", "2001:db8:1:2::"),
                                  ("198.51.100.4, nonsense, 10.1.2.3", "10.1.2.3")]:
            probe(trusting.client(), {"X-Forwarded-For": forwarded})
            self.assertEqual(trusting.refusals()[-1]["client"], client, forwarded)
        # Each of these clients seems to have an address of its own.
        untrusting = self.start(trust_proxy=None)
        for _ in range(10):
            probe(untrusting.client(), times=1)
        self.assertEqual([line["client"] for line in untrusting.refusals()], ["127.0.0.1"])

    def test_a_burst_of_unknown_tokens_is_one_line_for_its_client(self):
        prober, forgetful, tokenless = (self.service.client() for _ in range(3))
        for n in range(25):
            self.assertRefused(prober.call("GET", "/v1/arenaData", headers={"Authorization": f"Bearer {n:064x}"}), 401)
        for n in range(9):
            self.assertRefused(forgetful.call("PUT", "/v1/me", headers={"Authorization": f"Bearer {n}"}), 401)
        for _ in range(25):
            self.assertRefused(tokenless.get("/v1/arenaData"), 401)
        [line] = self.service.refusals()
        self.assertEqual((line["client"], line["user"]), (address(prober), None))
        self.assertRegex(line["reason"], "token")

    def test_a_client_that_a_throttle_makes_wait_is_one_line_with_its_count(self):
        owner, guessers = self.service.new_player(), [self.service.client() for _ in range(3)]
        for n, guesser in enumerate(guessers):
            statuses = [guesser.log_in(owner.mail, "wrong guess").status for _ in range(10 + 5 * n)]
            self.assertEqual(statuses, [401] * 10 + [429] * 5 * n)
        self.service.stop()  # which tells what it has counted, before a minute is up
        for n, guesser in enumerate(guessers):
            reasons = [line["reason"] for line in self.service.refusals() if line["client"] == address(guesser)]
            counted = [int(re.match(r"(\d+) turned away in \d+ s, waiting after failed log-ins to one"
                                    r" account from this client$", reason)[1])
                       for reason in reasons if "turned away" in reason]
            self.assertEqual(len(reasons), 1 + bool(n), reasons)  # the trip, then the count
            self.assertEqual(counted, [5 * n] if n else [])

    def test_tripped_throttles_name_the_client_and_the_account_and_no_secret(self):
        owner, guesser, mailer = self.service.new_player(), self.service.client(), self.service.client()
        guesses = [f"guess number {n}" for n in range(12)]
        statuses = [guesser.log_in(owner.mail, guess).status for guess in guesses]
        self.assertEqual(statuses[-1], 429)
        stranger = new_mail()
        for mail in [owner.mail] * 6 + [stranger] * 6:
            mailer.post("/v1/signup", {"mail": mail})
        self.assertEqual(mailer.post("/v1/signup", {"mail": owner.mail}).status, 429)

        lines = self.service.refusals()
        named = {(line["client"], line["user"], re.search("log-in|sign-up", line["reason"])[0]) for line in lines}
        self.assertEqual(named, {(address(guesser), owner.user_name, "log-in"),
                                 (address(mailer), owner.user_name, "sign-up"),
                                 (address(mailer), None, "sign-up")})
        log = self.service.log()
        links = [link_token(text) for text in self.service.mails_to(owner.mail)]
        for secret in [owner.mail, stranger, PASSWORD, owner.token, *guesses, *links]:
            self.assertNotIn(secret, log)


if __name__ == "__main__":
    unittest.main()
