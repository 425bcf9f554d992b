#include "server/db/sqlite_connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace happo {
namespace {

constexpr int LockWaitMilliseconds = 5000;

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// SQLite's own wait backs off so far that a steady stream of writers would starve the one who
// waits.
int WaitForLock(void*, int tries) {
  sqlite3_sleep(1);
  return tries < LockWaitMilliseconds;
}

class SqliteRow final : public SqlRow {
 public:
  explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}

  std::int64_t Int(int column) const override { return sqlite3_column_int64(statement_, column); }

  std::string_view Text(int column) const override {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }

 private:
  sqlite3_stmt* statement_;
};

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(opened);
    Check(status);
    sqlite3_busy_handler(opened, WaitForLock, nullptr);
    UseWriteAheadLog();
    Script(
        "PRAGMA synchronous = FULL; PRAGMA cache_size = -8000;"
        "PRAGMA journal_size_limit = 16000000");
  }

  void Query(std::string_view sql, const SqlValues& values, const RowVisitor& visit) override {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepared(sql),
                                                                            sqlite3_reset);
    int index = 0;
    for (const SqlValue& value : values) Check(Bind(statement.get(), ++index, value));
    int status = 0;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
      visit(SqliteRow(statement.get()));
    Check(status);
  }

  void Script(const std::string& sql) override { Check(Exec(sql.c_str())); }

  void Begin(Access access) override {
    Execute(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
  }

  bool Reusable() override { return sqlite3_get_autocommit(handle_.get()) != 0; }

  // A writer already runs alone, from `BEGIN IMMEDIATE` on.
  void Lock(std::span<const std::string_view>) override {}
  bool SideBySide() const override { return false; }

  std::vector<std::int64_t> NewSerials(std::int64_t count) override {
    const std::int64_t last =
        QueryInt("UPDATE record_serial SET issued = issued + $1 RETURNING issued", {count}).value();
    std::vector<std::int64_t> serials;
    for (std::int64_t serial = last - count + 1; serial <= last; ++serial)
      serials.push_back(serial);
    return serials;
  }

 private:
  int Exec(const char* sql) { return sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr); }

  // The one statement that may fail without waiting, which shows when two processes meet a new
  // file.
  void UseWriteAheadLog() {
    constexpr int MostTries = 5;
    constexpr int PauseMilliseconds = 50;
    int status = 0;
    for (int tries = 1;
         (status = Exec("PRAGMA journal_mode = WAL")) == SQLITE_BUSY && tries < MostTries;
         ++tries) {
      sqlite3_sleep(PauseMilliseconds);
    }
    Check(status);
  }

  static int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
      return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
  }

  sqlite3_stmt* Prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end())
      return known->second.get();
    std::string numbered(sql);
    std::ranges::replace(numbered, '$', '?');
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(handle_.get(), numbered.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr));
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
  }

  void Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
      throw DatabaseError(sqlite3_errmsg(handle_.get()));
  }

  Handle handle_{nullptr, sqlite3_close};
  std::map<std::string, Statement, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& path) {
  // The statistics put every allocation of every thread behind one lock.
  [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // Not open() and close(): closing any descriptor of the file would drop this process's locks on
  // it.
  mknod(path.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
  // Absolute, or SQLite would give each connection to "" or ":memory:" a database of its own.
  return std::make_unique<SqliteConnection>(std::filesystem::absolute(path));
}

}  // namespace happo
