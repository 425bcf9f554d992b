"""Throttles that slow whoever keeps trying, and never keep the owner out."""

import re
import threading
import time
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


class Flood:
    """Wrong passwords for one account, from many clients at once, each trying again as soon as it
    is answered, until all are sent."""

    def __init__(self, service, mail, clients, attempts):
        self.service, self.mail, self.left = service, mail, attempts
        self.clients = [service.client() for _ in range(clients)]
        self.statuses = {address(client): [] for client in self.clients}
        self.lock = threading.Lock()
        self.pool = ThreadPoolExecutor(clients)
        self.running = [self.pool.submit(self.guess_with, client) for client in self.clients]

    def guess_with(self, client):
        while True:
            with self.lock:
                if self.left == 0:
                    return
                self.left -= 1
                serial = self.left
            self.statuses[address(client)].append(client.log_in(self.mail, f"guess {serial}").status)

    def under_way(self):
        return not all(running.done() for running in self.running)

    def finish(self):
        for running in self.running:
            running.result()
        self.pool.shutdown()


def address(client):
    return client.headers["X-Forwarded-For"]


class UnderFlood(ServiceCase):
    def test_the_owner_is_heard_at_once_through_a_flood_of_wrong_log_ins(self):
        owner = self.service.new_player()
        flood = Flood(self.service, owner.mail, clients=250, attempts=4000)
        heard, took = [], []
        try:
            while flood.under_way() and len(heard) < 100:
                time.sleep(0.5)
                began = time.monotonic()
                heard.append(self.service.client().log_in(owner.mail).status)
                took.append(time.monotonic() - began)
        finally:
            flood.finish()
        sent = [status for statuses in flood.statuses.values() for status in statuses]
        print(f"owner heard in {max(took):.2f} s at most, {sum(took) / len(took):.2f} s on average,"
              f" through {len(sent)} guesses: {sent.count(401)} wrong, {sent.count(429)} waiting,"
              f" {sent.count(503)} busy")
        self.assertEqual(heard, [200] * len(heard))
        self.assertGreaterEqual(len(heard), 10)
        # A hash or two, not the thousands that the flood queued.
        self.assertLess(max(took), 1, took)

        # Each client had ten tries at the account, and then waits, which costs it no hash; the
        # log tells each client's trip, and then how many it sent while it waited, once. A guess
        # that found no room or waited too long was turned away as busy.
        for statuses in flood.statuses.values():
            tried = [status for status in statuses if status != 503]
            self.assertEqual(tried, [401] * min(len(tried), 10) + [429] * (len(tried) - 10))
        self.service.stop()
        lines = [line for line in self.service.refusals() if line["client"] in flood.statuses]
        for client, statuses in flood.statuses.items():
            own = [line["reason"] for line in lines if line["client"] == client]
            tripped = [reason for reason in own if "the next waits" in reason]
            counted = [int(re.match(r"(\d+) turned away in \d+ s, waiting after failed log-ins to one account",
                                    reason)[1]) for reason in own if "turned away" in reason]
            self.assertEqual(len(tripped), int(statuses.count(401) == 10), own)
            self.assertEqual(counted, [statuses.count(429)] if 429 in statuses else [], own)


class ThrottlesOnSqlite(Throttles, OnSqlite):
    pass


class ThrottlesOnPostgres(Throttles, OnPostgres):
    pass


class UnderFloodOnSqlite(UnderFlood, OnSqlite):
    pass


class UnderFloodOnPostgres(UnderFlood, OnPostgres):
    pass


if __name__ == "__main__":
    unittest.main()
