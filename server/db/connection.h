// One connection to either database. Both take the same SQL, with parameters written $1, $2, …
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace happo {

// The database is unreachable, locked for too long, full or broken.
struct DatabaseError : std::runtime_error {
  using runtime_error::runtime_error;
};

using SqlValue = std::variant<std::int64_t, std::string_view>;
using SqlValues = std::vector<SqlValue>;

// Valid only while it is being visited. NULL reads as 0 or as the empty text.
class SqlRow {
 public:
  virtual std::int64_t Int(int column) const = 0;
  virtual std::string_view Text(int column) const = 0;

 protected:
  ~SqlRow() = default;
};

using RowVisitor = std::function<void(const SqlRow&)>;

enum class Access {
  Read,   // Sees one moment of the database throughout.
  Write,  // Runs alone: writers take turns, across all processes.
};

class Connection {
 public:
  virtual ~Connection() = default;

  // The statement is prepared once and kept, so `sql` must never have values pasted into it.
  virtual void Query(std::string_view sql, const SqlValues& values, const RowVisitor& visit) = 0;
  // Any number of statements, without parameters.
  virtual void Script(const std::string& sql) = 0;
  virtual void Begin(Access access) = 0;
  // False once it is cut off or stuck in a transaction.
  virtual bool Reusable() = 0;

  void Execute(std::string_view sql, const SqlValues& values = {}) {
    Query(sql, values, [](const SqlRow&) {});
  }

  std::optional<std::int64_t> QueryInt(std::string_view sql, const SqlValues& values = {}) {
    std::optional<std::int64_t> found;
    Query(sql, values, [&](const SqlRow& row) { found = row.Int(0); });
    return found;
  }

  std::optional<std::string> QueryText(std::string_view sql, const SqlValues& values = {}) {
    std::optional<std::string> found;
    Query(sql, values, [&](const SqlRow& row) { found = row.Text(0); });
    return found;
  }
};

// Rolls back unless it is committed.
class Transaction {
 public:
  Transaction(Connection& db, Access access) : db_(db) { db_.Begin(access); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  ~Transaction() {
    try {
      if (!committed_) db_.Execute("ROLLBACK");
    } catch (const DatabaseError&) {
      // The connection is no longer reusable, and closing it rolls back.
    }
  }

  // Returns once the write is on disk.
  void Commit() {
    db_.Execute("COMMIT");
    committed_ = true;
  }

 private:
  Connection& db_;
  bool committed_ = false;
};

}  // namespace happo
