// The database as a pool of connections, opened on demand. A broken one is dropped, and that is all
// the recovery needed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/db/connection.h"
#include "server/db/schema.h"

namespace happo {

class Database {
 public:
  struct GiveBack {
    Database* database;
    void operator()(Connection* connection) const;
  };
  using Lease = std::unique_ptr<Connection, GiveBack>;

  // A file name or a postgresql:// URL.
  explicit Database(std::string location);

  Dialect dialect() const { return dialect_; }

  // A connection to an up-to-date schema, the caller's alone until the lease ends.
  Lease Borrow();

 private:
  std::unique_ptr<Connection> TakeIdle();
  std::unique_ptr<Connection> Open();

  const std::string location_;
  const Dialect dialect_;
  std::atomic<bool> migrated_ = false;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace happo
