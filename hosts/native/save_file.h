// The save as an SQLite file: a row for each key, and a transaction for each commit.
#pragma once

#include <sqlite3.h>

#include <array>
#include <stdexcept>

#include "hosts/native/files.h"
#include "hosts/native/owned.h"
#include "platform/rules/store.h"

namespace happo {

struct SaveInUse : std::runtime_error {
  using runtime_error::runtime_error;
};

class SaveFile : public Storage {
 public:
  explicit SaveFile(Path file) : file_(std::move(file)) {}

  // Takes the file for as long as this object lives. Throws SaveInUse if another copy of the game
  // has it, and std::runtime_error if it can be neither read nor set aside.
  Contents Load() override;
  bool Commit(const StoredValues& changes) override;

 private:
  using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

  // These give SQLite's result codes.
  int Open();
  int Read(StoredValues& values);
  int Execute(const char* sql);
  int Prepare(const char* sql, Statement& statement);
  int PageSize();

  void ShrinkPages();

  void SetAside();
  bool PrepareToWrite();
  bool Write(const StoredValues& changes);
  sqlite3_stmt* WriteOf(std::size_t rows);
  bool Run(sqlite3_stmt* statement);  // to its end

  Path file_;
  Owned<sqlite3, sqlite3_close_v2> db_;
  // Prepared once: the last of these says that all are.
  Statement begin_, commit_, rollback_;
  // writes_[n] writes 2ⁿ rows, and is prepared when first wanted.
  std::array<Statement, 6> writes_;
};

}  // namespace happo
