/*
 * Lends connections and takes them back through the lease's deleter. The mutex guards only the
 * idle list; opening and checking a connection happen outside it.
 */
#include "server/db/database.h"

#include "server/db/postgres_connection.h"
#include "server/db/sqlite_connection.h"

namespace happo {
namespace {

Dialect DialectOf(std::string_view location) {
  const bool url = location.starts_with("postgresql://") || location.starts_with("postgres://");
  return url ? Dialect::Postgres : Dialect::Sqlite;
}

}  // namespace

// `location_` must stay declared before `dialect_`, which is worked out from it.
Database::Database(std::string location)
    : location_(std::move(location)), dialect_(DialectOf(location_)) {}

Database::Lease Database::Borrow() {
  // An idle connection that fails the check is closed as the loop moves on; with none left, a new
  // one is opened.
  while (std::unique_ptr<Connection> idle = TakeIdle()) {
    if (idle->Reusable()) return Lease(idle.release(), {this});
  }
  return Lease(Open().release(), {this});
}

void Database::GiveBack::operator()(Connection* connection) const {
  std::unique_ptr<Connection> owned(connection);
  // Closed at once, so that a transaction that could not be ended holds no lock while it lies idle.
  if (!owned->Reusable()) return;
  const std::scoped_lock lock(database->mutex_);
  database->idle_.push_back(std::move(owned));
}

std::unique_ptr<Connection> Database::TakeIdle() {
  const std::scoped_lock lock(mutex_);
  if (idle_.empty()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(idle_.back());
  idle_.pop_back();
  return connection;
}

std::unique_ptr<Connection> Database::Open() {
  std::unique_ptr<Connection> connection =
      dialect_ == Dialect::Postgres ? OpenPostgres(location_) : OpenSqlite(location_);
  if (!migrated_) {
    Migrate(*connection, dialect_);
    // Set only after `Migrate` returns, so that a failure leaves the next opening to try again.
    migrated_ = true;
  }
  return connection;
}

}  // namespace happo
