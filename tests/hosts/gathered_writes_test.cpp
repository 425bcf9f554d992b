/*
 * Writes a database through the GatheredWrites VFS and then judges it through SQLite's default
 * one. The first connection reads its own rows back inside the open transaction, commits and
 * closes. Only then does the second open the same file, so what it finds is what reached the file
 * and not what the first still held.
 */
#include "hosts/native/gathered_writes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "tests/hosts/scratch_folder.h"

namespace happo {
namespace {

struct Database {
  Database(const Path& file, const char* vfs) {
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  }
  ~Database() { sqlite3_close(db); }
  int Execute(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  std::string Text(const char* sql) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    const bool row = sqlite3_step(query) == SQLITE_ROW;
    // The text belongs to the statement, so it is copied before the statement is finalized. A
    // query with no row gives an empty text.
    std::string text = row ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
    sqlite3_finalize(query);
    return text;
  }
  sqlite3* db = nullptr;
};

// A transaction larger than the cache sends pages to the log before its sync, while they are
// still held, and reads them back: it must read what it wrote.
TEST(GatheredWritesTest, ReadsBackWhatItHoldsAndLeavesAnOrdinaryFile) {
  ASSERT_NE(GatheredWrites(), nullptr);
  const ScratchFolder folder;
  const Path file = folder / "spilled.db";
  constexpr const char* Rows = "2000";
  {
    Database gathered(file, GatheredWrites());
    // Eight pages of 1 kB hold far less than the 400 kB of rows, so pages must spill. As 7919
    // shares no factor with 2000, the keys 0, 1919, 1838 and so on meet each row once, in
    // scattered order. The update then rewrites every third row, shorter.
    ASSERT_EQ(gathered.Execute(R"(
      PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;
      PRAGMA cache_size = 8;
      CREATE TABLE rows (key INTEGER PRIMARY KEY, value TEXT);
      BEGIN;
      WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999)
        INSERT INTO rows SELECT i * 7919 % 2000, printf('%0200d', i * 7919 % 2000) FROM n;
      UPDATE rows SET value = printf('%0180d', key) WHERE key % 3 = 0)"),
              SQLITE_OK);
    EXPECT_EQ(gathered.Text(R"(SELECT count(*) FROM rows
                                 WHERE value = printf(iif(key % 3, '%0200d', '%0180d'), key))"),
              Rows);
    ASSERT_EQ(gathered.Execute("COMMIT"), SQLITE_OK);
  }
  Database ordinary(file, nullptr);
  EXPECT_EQ(ordinary.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(ordinary.Text(R"(SELECT count(*) FROM rows
                               WHERE value = printf(iif(key % 3, '%0200d', '%0180d'), key))"),
            Rows);
}

}  // namespace
}  // namespace happo
