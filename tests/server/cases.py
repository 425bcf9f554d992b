"""Runs one set of tests against both databases:

    class Ranking(ServiceCase): ...
    class RankingOnSqlite(Ranking, OnSqlite): pass
    class RankingOnPostgres(Ranking, OnPostgres): pass
"""

import sqlite3
import unittest
from contextlib import closing

from server.fixtures import Postgres, Service


class ServiceCase:
    """Each test gets `self.service`, on an empty database."""

    def setUp(self):
        self.service = self.start(self.new_database())

    def start(self, db=None, **flags):
        """Another process; by default on the same database."""
        if db is None and hasattr(self, "service"):
            db = self.service.db
        return self.enterContext(Service(db, **flags))

    def pass_time(self, seconds):
        """As if that long had passed, for the throttles."""
        self.sql(f"UPDATE attempts SET last_at = last_at - {seconds}, clear_at = clear_at - {seconds}")

    def assertRefused(self, reply, status):
        self.assertEqual(reply.status, status, reply.body)
        self.assertRegex(reply.json["error"], "[ぁ-ん]")


class OnSqlite(unittest.TestCase):
    def new_database(self):
        return None

    def sql(self, statement):
        with closing(sqlite3.connect(self.service.db, isolation_level=None)) as db:
            return "\n".join("|".join(map(str, row)) for row in db.execute(statement))


class OnPostgres(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.postgres = cls.enterClassContext(Postgres())

    def new_database(self):
        return self.postgres.new_database()

    def sql(self, statement):
        return self.postgres.sql(self.service.db, statement).strip()
