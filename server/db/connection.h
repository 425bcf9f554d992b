// One connection to either database. Both take the same SQL, with parameters written $1, $2, …
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
  Write,  // Each statement sees what was committed before it; what it writes is locked until the
          // end. Writers that touch the same rows or take the same key wait for each other, across
          // all processes; the rest run side by side and share their syncs to disk.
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
  // Within a writing transaction, waits until no other holds any of these keys, then holds them
  // until the end; the wait may come with the next statement. Any number of them, taken in one
  // order everywhere, so that two writers never wait for each other at once.
  virtual void Lock(std::span<const std::string_view> keys) = 0;
  // Whether writers on other connections may run at once with this one's. Where they may, a
  // counter that they all change is worth spreading over several rows.
  virtual bool SideBySide() const = 0;

  void Lock(std::string_view key) { Lock({&key, 1}); }
  // Numbers for new records, each higher than any issued before it; a number that a transaction
  // took and then rolled back may never be seen. Writers never wait for each other here.
  virtual std::vector<std::int64_t> NewSerials(std::int64_t count) = 0;

  void Execute(std::string_view sql, const SqlValues& values = {}) {
    Query(sql, values, [](const SqlRow&) {});
  }
  // The same, where nothing reads what it did: it may wait to go with the next statement, in one
  // round trip. Within a transaction only, whose failure its failure then is.
  virtual void ExecuteSoon(std::string_view sql, const SqlValues& values = {}) {
    Execute(sql, values);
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
