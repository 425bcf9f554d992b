"""Throttles that slow whoever keeps trying, and never keep the owner out."""

import unittest
from concurrent.futures import ThreadPoolExecutor

from server.cases import OnPostgres, OnSqlite, ServiceCase
from server.fixtures import link_token, new_mail


def wait_of(reply):
    """The seconds that a throttle's refusal asks for, checked against what it says."""
    assert reply.status == 429, reply
    seconds = int(reply.headers["Retry-After"])
    told = f"{seconds}秒" if seconds < 60 else f"{-(-seconds // 60)}分"
    assert told in reply.json["error"], (told, reply.json)
    return seconds


class Throttles(ServiceCase):
    def test_guessers_on_many_clients_slow_themselves_and_never_the_owner(self):
        owner = self.service.new_player()
        other_process = self.start()
        guessers = [service.client() for service in (self.service, other_process) * 6]
        for n, guesser in enumerate(guessers):
            statuses = [guesser.log_in(owner.mail, f"guess {n}.{k}").status for k in range(12)]
            self.assertEqual(statuses, [401] * 10 + [429] * 2)
        for phone in (owner, self.service.client(), other_process.client()):
            self.assertEqual(phone.log_in(owner.mail).status, 200)

        # A guesser who then knows the password waits a minute, not a quarter of an hour.
        self.assertLessEqual(wait_of(guessers[0].log_in(owner.mail)), 60)
        self.pass_time(60)
        self.assertEqual(guessers[0].log_in(owner.mail).status, 200)

    def test_guesses_sent_at_once_are_all_counted(self):
        owner, guesser = self.service.new_player(), self.service.client()
        with ThreadPoolExecutor(8) as pool:
            statuses = list(pool.map(lambda n: guesser.log_in(owner.mail, f"guess {n}").status, range(24)))
        self.assertEqual(sorted(statuses), [401] * 10 + [429] * 14)

    def test_each_wait_doubles_up_to_the_longest_and_quiet_forgets(self):
        owner, guesser = self.service.new_player(), self.service.client()
        for _ in range(10):
            guesser.log_in(owner.mail, "wrong guess")
        # One guess in each quarter of an hour is forgotten in it: four an hour, for good.
        expected = [60, 120, 240, 480, 480, 900, 900, 900]
        for wait in expected:
            self.assertAlmostEqual(wait_of(guesser.log_in(owner.mail, "wrong guess")), wait, delta=2)
            self.pass_time(wait)
            self.assertRefused(guesser.log_in(owner.mail, "wrong guess"), 401)

        self.pass_time(24 * 3600)
        statuses = [guesser.log_in(owner.mail, "wrong guess").status for _ in range(11)]
        self.assertEqual(statuses, [401] * 10 + [429])

    def test_a_client_guessing_at_many_accounts_is_slowed_alone(self):
        sprayer, bystander, player = self.service.client(), self.service.client(), self.service.new_player()
        statuses = [sprayer.log_in(new_mail(), "common password").status for _ in range(100)]
        self.assertEqual(statuses, [401] * 100)
        self.assertRefused(sprayer.log_in(player.mail), 429)
        self.assertEqual(bystander.log_in(player.mail).status, 200)

    def test_mail_to_one_address_slows_down_and_a_recovery_still_gets_through(self):
        owner = self.service.new_player()  # which took one mail
        pests = [self.service.client() for _ in range(12)]
        statuses = [pest.post("/v1/signup", {"mail": owner.mail}).status for pest in pests[:5]]
        self.assertEqual(statuses, [200] * 4 + [429])

        # Every time it may, a pest takes the next mail before the owner can.
        waits = []
        for pest in pests[5:]:
            waits.append(wait_of(self.service.client().post("/v1/signup", {"mail": owner.mail})))
            self.pass_time(waits[-1])
            self.assertEqual(pest.post("/v1/signup", {"mail": owner.mail}).status, 200)
        self.assertLessEqual(max(waits), 600)
        self.assertEqual(len(self.service.mails_to(owner.mail)), 12)

        # Meanwhile the last mail's link works.
        asking = self.service.client().post("/v1/signup", {"mail": owner.mail})
        self.assertIn("届いたメール", asking.json["error"])
        link = link_token(self.service.mails_to(owner.mail)[-1])
        self.assertEqual(owner.confirm(link, "a new password").status, 200)
        self.assertEqual(owner.log_in(owner.mail, "a new password").status, 200)

    def test_mail_from_one_client_slows_down_alone(self):
        sender, bystander = self.service.client(), self.service.client()
        statuses = [sender.post("/v1/signup", {"mail": new_mail()}).status for _ in range(61)]
        self.assertEqual(statuses, [200] * 60 + [429])
        self.assertEqual(bystander.post("/v1/signup", {"mail": new_mail()}).status, 200)
        self.pass_time(wait_of(sender.post("/v1/signup", {"mail": new_mail()})))
        self.assertEqual(sender.post("/v1/signup", {"mail": new_mail()}).status, 200)
        self.assertRefused(sender.post("/v1/signup", {"mail": new_mail()}), 429)


class ThrottlesOnSqlite(Throttles, OnSqlite):
    pass


class ThrottlesOnPostgres(Throttles, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
