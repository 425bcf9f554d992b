"""The lines that tell an operator of refusals that an attacker would earn."""

import unittest

from server.cases import OnSqlite, ServiceCase
from server.fixtures import PASSWORD, link_token, new_mail


def address(client):
    return client.headers["X-Forwarded-For"]


class SecurityLog(ServiceCase, OnSqlite):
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

    def test_tripped_throttles_name_the_client_and_the_account_and_no_secret(self):
        owner, guesser, mailer = self.service.new_player(), self.service.client(), self.service.client()
        guesses = [f"guess number {n}" for n in range(12)]
        statuses = [guesser.log_in(owner.mail, guess).status for guess in guesses]
        self.assertEqual(statuses[-1], 429)
        stranger = new_mail()
        for mail in [owner.mail] * 6 + [stranger] * 6:
            mailer.post("/v1/signup", {"mail": mail})
        self.assertEqual(mailer.post("/v1/signup", {"mail": owner.mail}).status, 429)

        named = {(line["client"], line["user"], line["reason"].split()[0]) for line in self.service.refusals()}
        self.assertEqual(named, {(address(guesser), owner.user_name, "log-in"),
                                 (address(mailer), owner.user_name, "sign-up"),
                                 (address(mailer), None, "sign-up")})
        log = self.service.log()
        links = [link_token(text) for text in self.service.mails_to(owner.mail)]
        for secret in [owner.mail, stranger, PASSWORD, owner.token, *guesses, *links]:
            self.assertNotIn(secret, log)


if __name__ == "__main__":
    unittest.main()
