#include "server/db/schema.h"

#include <iterator>

namespace happo {
namespace {

struct Migration {
  std::string_view both;
  std::string_view postgres_only = {};
};

// Add to the end; never edit one that has been released. CLUSTERED marks a table stored in the
// order of its key.
constexpr Migration Migrations[] = {
    {R"(
      CREATE TABLE accounts (
        user_name     TEXT PRIMARY KEY,
        mail          TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        nickname      TEXT
      ) CLUSTERED;

      CREATE TABLE links (
        token_digest TEXT PRIMARY KEY,
        mail         TEXT NOT NULL,
        expires_at   BIGINT NOT NULL
      ) CLUSTERED;
      CREATE INDEX links_by_mail ON links (mail);
      CREATE INDEX links_by_expiry ON links (expires_at);

      CREATE TABLE logins (
        token_digest TEXT PRIMARY KEY,
        user_name    TEXT NOT NULL,
        expires_at   BIGINT NOT NULL
      ) CLUSTERED;
      CREATE INDEX logins_by_user ON logins (user_name);
      CREATE INDEX logins_by_expiry ON logins (expires_at);

      CREATE TABLE attempts (
        subject_digest TEXT PRIMARY KEY,
        made           BIGINT NOT NULL,
        expires_at     BIGINT NOT NULL
      ) CLUSTERED;
      CREATE INDEX attempts_by_expiry ON attempts (expires_at);

      CREATE TABLE gates (
        id               TEXT PRIMARY KEY,
        maintenance      BIGINT NOT NULL,
        maintenance_text TEXT NOT NULL,
        version          TEXT NOT NULL
      ) CLUSTERED;

      CREATE TABLE records (
        position  BIGINT PRIMARY KEY,
        user_name TEXT NOT NULL UNIQUE,
        nickname  TEXT NOT NULL,
        deck      TEXT NOT NULL
      ) CLUSTERED;

      CREATE TABLE record_serial (issued BIGINT NOT NULL);
      INSERT INTO record_serial VALUES (0);

      CREATE TABLE rank_counts (
        shift   BIGINT NOT NULL,
        prefix  BIGINT NOT NULL,
        records BIGINT NOT NULL,
        PRIMARY KEY (shift, prefix)
      ) CLUSTERED;
    )"},
    // Throttles back off instead of counting within a window. What they held is only a few
    // minutes' caution, so it is let go.
    {R"(
      DROP TABLE attempts;
      CREATE TABLE attempts (
        subject_digest TEXT PRIMARY KEY,
        last_at        BIGINT NOT NULL,
        clear_at       BIGINT NOT NULL
      ) CLUSTERED;
      CREATE INDEX attempts_by_clearing ON attempts (clear_at);
    )"},
    {R"(
      CREATE TABLE rate_runs (
        id            TEXT PRIMARY KEY,
        user_name     TEXT NOT NULL,
        open          BIGINT NOT NULL,
        touched_at    BIGINT NOT NULL,
        rating        BIGINT NOT NULL,
        floor_element BIGINT NOT NULL,
        decks         TEXT NOT NULL,
        seeds         TEXT NOT NULL,
        outcomes      TEXT NOT NULL
      ) CLUSTERED;
      CREATE INDEX rate_runs_by_user ON rate_runs (user_name, open);
    )"},
    // Writers no longer take turns, so each count of ranks is spread over shards that they can
    // change side by side; what there was becomes the first shard. And PostgreSQL issues the
    // records' serials from a sequence, which holds no writer up, from where `record_serial` was.
    {R"(
      CREATE TABLE rank_shards (
        shift   BIGINT NOT NULL,
        prefix  BIGINT NOT NULL,
        shard   BIGINT NOT NULL,
        records BIGINT NOT NULL,
        PRIMARY KEY (shift, prefix, shard)
      ) CLUSTERED;
      INSERT INTO rank_shards SELECT shift, prefix, 0, records FROM rank_counts;
      DROP TABLE rank_counts;
      ALTER TABLE rank_shards RENAME TO rank_counts;
    )",
     R"(
      CREATE SEQUENCE record_serials;
      SELECT setval('record_serials', issued + 1, false) FROM record_serial;
    )"},
    // A record counts in the shard of its serial, where it had counted in that of whichever writer
    // moved it, which left a count and its opposite behind wherever two writers had moved one
    // record to and away. The counts are made again from the records: on SQLite, whose writers
    // take turns, in the one shard; on PostgreSQL each in the shard that its records' moves will
    // take it from. The shifts are those of `model/rank_tree.cpp`; a serial is a position's low
    // 32 bits.
    {R"(
      DELETE FROM rank_counts;
      INSERT INTO rank_counts
        SELECT shift, position >> shift, 0, COUNT(*) FROM records CROSS JOIN
          (SELECT 37 AS shift UNION ALL SELECT 32 UNION ALL SELECT 14 UNION ALL SELECT 8) AS shifts
        GROUP BY 1, 2;
    )",
     R"(
      DELETE FROM rank_counts;
      INSERT INTO rank_counts
        SELECT shift, position >> shift, position % 4294967296 % 16, COUNT(*) FROM records CROSS JOIN
          (SELECT 37 AS shift UNION ALL SELECT 32 UNION ALL SELECT 14 UNION ALL SELECT 8) AS shifts
        GROUP BY 1, 2, 3;
    )"},
};

std::string InDialect(std::string_view migration, Dialect dialect) {
  constexpr std::string_view Clustered = "CLUSTERED";
  std::string sql(migration);
  for (std::size_t at = 0; (at = sql.find(Clustered, at)) != std::string::npos;) {
    sql.replace(at, Clustered.size(), dialect == Dialect::Sqlite ? "WITHOUT ROWID" : "");
  }
  return sql;
}

}  // namespace

void Migrate(Connection& db, Dialect dialect) {
  Transaction transaction(db, Access::Write);
  db.Lock("migrations");
  db.Script("CREATE TABLE IF NOT EXISTS migrations (version BIGINT PRIMARY KEY)");
  std::int64_t version = db.QueryInt("SELECT MAX(version) FROM migrations").value();
  if (version > std::ssize(Migrations))
    throw std::runtime_error("the database belongs to a newer happo-arena");
  for (; version < std::ssize(Migrations); ++version) {
    const Migration& migration = Migrations[version];
    db.Script(InDialect(migration.both, dialect));
    if (dialect == Dialect::Postgres && !migration.postgres_only.empty())
      db.Script(std::string(migration.postgres_only));
    db.Execute("INSERT INTO migrations VALUES ($1)", {version + 1});
  }
  transaction.Commit();
}

}  // namespace happo
