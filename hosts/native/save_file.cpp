#include "hosts/native/save_file.h"

#include <algorithm>
#include <bit>

#include "hosts/native/gathered_writes.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int SmallPage = 1024;
const std::string PageSizePragma = Cat("PRAGMA page_size = ", SmallPage);

// A full disk or a failing one says nothing against the file, so those are not among these.
bool MeansUnreadable(int result) {
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR ||
         result == SQLITE_CANTOPEN;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

int Bind(sqlite3_stmt* statement, int place, int value) {
  return sqlite3_bind_int(statement, place, value);
}
int Bind(sqlite3_stmt* statement, int place, float value) {
  return sqlite3_bind_double(statement, place, value);
}
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

Storage::Contents SaveFile::Load() {
  Contents contents;
  int result = Open();
  if (result == SQLITE_OK) result = Read(contents.values);
  if (MeansUnreadable(result) && is_regular_file(file_)) {
    SetAside();
    contents = {.set_aside = true};
    result = Open();
  }
  if (result == SQLITE_BUSY) {
    throw SaveInUse(Cat("another copy of the game is using ", file_.string()));
  }
  if (result != SQLITE_OK) {
    throw std::runtime_error(Cat("cannot open ", file_.string(), ": ", sqlite3_errstr(result)));
  }
  PrepareToWrite();  // on a full disk, each commit tries this again
  return contents;
}

bool SaveFile::Commit(const StoredValues& changes) {
  if (!PrepareToWrite() || !Run(begin_.get())) return false;
  if (Write(changes) && Run(commit_.get())) return true;
  Run(rollback_.get());
  return false;
}

int SaveFile::Open() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  for (Statement& write : writes_) write.reset();
  db_.reset();
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(absolute(file_).c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, GatheredWrites());
  db_.reset(db);
  if (result != SQLITE_OK) return result;
  // Small pages keep down what a commit of scattered keys has to write. A new file takes them
  // only if asked before anything is written to it; an old one gets them in PrepareToWrite.
  Execute(PageSizePragma.c_str());
  // In this mode the lock is never given back, which is what refuses a second copy of the game.
  const int locked = Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK");
  // Locking a new file also starts to write it, which a full disk may put off until a commit.
  const bool no_room = locked == SQLITE_FULL || locked == SQLITE_IOERR;
  return no_room && is_empty(file_) ? SQLITE_OK : locked;
}

int SaveFile::Read(StoredValues& values) {
  Statement query;
  int result = Prepare(
      "SELECT (SELECT quick_check FROM pragma_quick_check), count(*) FROM sqlite_schema", query);
  if (result != SQLITE_OK || (result = sqlite3_step(query.get())) != SQLITE_ROW) return result;
  if (TextAt(query.get(), 0) != "ok") return SQLITE_CORRUPT;
  if (sqlite3_column_int(query.get(), 1) == 0) return SQLITE_OK;  // a new file

  if ((result = Prepare("SELECT key, value FROM store", query)) != SQLITE_OK) return result;
  sqlite3_stmt* row = query.get();
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(row, 1);
    const std::string key = TextAt(row, 0);
    if (type == SQLITE_INTEGER) values[key] = NearestInt(sqlite3_column_int64(row, 1));
    if (type == SQLITE_FLOAT) values[key] = static_cast<float>(sqlite3_column_double(row, 1));
    if (type == SQLITE_TEXT) values[key] = TextAt(row, 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::Execute(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

int SaveFile::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

void SaveFile::SetAside() {
  // Closing would otherwise fold the log into the damaged file.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db_.reset();

  const std::string name = file_.string();
  std::string aside = Cat(name, ".unreadable");
  for (int n = 2; exists(Path(aside)); ++n) aside = Cat(name, ".unreadable-", n);
  if (const Path log = Cat(name, "-wal"); exists(log)) rename(log, Cat(aside, "-wal"));
  rename(file_, aside);
}

int SaveFile::PageSize() {
  Statement query;
  if (Prepare("PRAGMA page_size", query) != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW) {
    return 0;
  }
  return sqlite3_column_int(query.get(), 0);
}

void SaveFile::ShrinkPages() {
  if (PageSize() == SmallPage) return;
  // A copy of the whole file, which a log of small pages cannot take, so the log is left for it.
  // Where the disk has no room for the copy, the save keeps its pages.
  Execute(Cat("PRAGMA journal_mode = DELETE; ", PageSizePragma, "; VACUUM").c_str());
}

bool SaveFile::PrepareToWrite() {
  if (rollback_) return true;
  ShrinkPages();
  // FULL ends every commit with a sync, which is also what makes the layer under the save hand on
  // the bytes it holds (GatheredWrites): a lesser setting would let a commit return with them
  // unwritten.
  return Execute(R"(
           PRAGMA journal_mode = WAL;
           PRAGMA synchronous = FULL;
           CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID)") ==
             SQLITE_OK &&
         Prepare("BEGIN", begin_) == SQLITE_OK && Prepare("COMMIT", commit_) == SQLITE_OK &&
         Prepare("ROLLBACK", rollback_) == SQLITE_OK;
}

// Running a statement costs SQLite about as much as writing a few rows, so the rows go in as few
// statements as their count's binary digits: 20 keys are a statement of 16 and one of 4.
bool SaveFile::Write(const StoredValues& changes) {
  auto change = changes.begin();
  for (std::size_t left = changes.size(); left > 0;) {
    const std::size_t rows = std::bit_floor(std::min(left, std::size_t{1} << (writes_.size() - 1)));
    sqlite3_stmt* statement = WriteOf(rows);
    if (!statement) return false;
    for (int place = 1; place <= static_cast<int>(2 * rows); ++change) {
      Bind(statement, place++, change->first);
      std::visit([&](const auto& held) { Bind(statement, place++, held); }, change->second);
    }
    if (!Run(statement)) return false;
    left -= rows;
  }
  return true;
}

sqlite3_stmt* SaveFile::WriteOf(std::size_t rows) {
  Statement& write = writes_[std::countr_zero(rows)];
  if (!write) {
    std::string sql = "REPLACE INTO store VALUES (?, ?)";
    for (std::size_t row = 1; row < rows; ++row) sql += ", (?, ?)";
    Prepare(sql.c_str(), write);
  }
  return write.get();
}

bool SaveFile::Run(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

}  // namespace happo
