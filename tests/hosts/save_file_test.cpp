#include "hosts/native/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>

#include "platform/rules/strings.h"
#include "tests/hosts/scratch_folder.h"

namespace happo {
namespace {

// While it lives, no file can be written to beyond its first `room` bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_;
};

StoredValues ManyKeys(int value) {
  StoredValues values;
  for (int i = 0; i < 500; ++i) values[Cat("UM_level_", i)] = value;
  return values;
}

// A file that SQLite is asked about with no save in the way, as an older game would have left it.
class RawFile {
 public:
  explicit RawFile(const Path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawFile() { sqlite3_close(db_); }
  void Execute(const char* sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  int PageSize() {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &query, nullptr);
    sqlite3_step(query);
    const int size = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    return size;
  }

 private:
  sqlite3* db_ = nullptr;
};

struct SaveFileTest : testing::Test {
  void Save(const StoredValues& values) {
    SaveFile save(file);
    save.Load();
    ASSERT_TRUE(save.Commit(values));
  }
  StoredValues Saved() { return SaveFile(file).Load().values; }

  ScratchFolder folder;
  Path file = folder / "save.db";
};

TEST_F(SaveFileTest, KeepsEachValueWithItsType) {
  StoredValues values{{"int", INT_MIN}, {"whole float", 1.f},
                      {"float", 0.1f},  {"digits", "007"},
                      {"empty", ""},    {"名前", std::string("ス\0\xff", 5)}};
  Save(values);
  Save({{"int", "now a text"}});
  values["int"] = "now a text";
  EXPECT_EQ(Saved(), values);
}

// A whole number too large for the game, written by an older build or by hand, reads as the
// nearest the game can hold, which a key then takes to the top or bottom of its range.
TEST_F(SaveFileTest, ReadsAWholeNumberBeyondAnIntAsTheNearestInt) {
  Save({{"UserDia", 1}});
  RawFile(file).Execute(R"(
    INSERT INTO store VALUES ('just over', 2147483648), ('far over', 9000000000),
                             ('far under', -9000000000))");
  const StoredValues saved = Saved();
  EXPECT_EQ(saved.at("just over"), StoredValue(INT_MAX));
  EXPECT_EQ(saved.at("far over"), StoredValue(INT_MAX));
  EXPECT_EQ(saved.at("far under"), StoredValue(INT_MIN));
}

TEST_F(SaveFileTest, HoldsOneWholeCommitWheneverItIsKilled) {
  for (int round = 0; round < 20; ++round) {
    int acknowledged[2];
    ASSERT_EQ(pipe(acknowledged), 0);
    const pid_t game = fork();
    if (game == 0) {
      SaveFile save(file);
      save.Load();
      for (int n = 0; save.Commit(ManyKeys(n)); ++n) write(acknowledged[1], &n, sizeof n);
      _exit(EXIT_FAILURE);
    }
    close(acknowledged[1]);
    int last = -1;
    ASSERT_GT(read(acknowledged[0], &last, sizeof last), 0);
    usleep(round * 370);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(acknowledged[0], &last, sizeof last) > 0) continue;
    close(acknowledged[0]);

    const StoredValues saved = Saved();
    EXPECT_TRUE(saved == ManyKeys(last) || saved == ManyKeys(last + 1)) << "round " << round;
  }
}

// A commit's writes reach the disk together, just before its sync, so a disk that fills during
// that one write leaves the first part of the commit in the log. It must be told as a failure,
// count for nothing if the game is then killed, and be no hindrance to the next commit.
TEST_F(SaveFileTest, ACommitThatTheDiskFillsPartWayThroughCountsForNothing) {
  constexpr rlim_t Room = 6000;  // the log's first five pages of twelve
  Save(ManyKeys(1));
  const pid_t game = fork();
  if (game == 0) {
    SaveFile save(file);
    save.Load();
    std::optional<FullDisk> full(std::in_place, Room);
    const bool written = save.Commit(ManyKeys(2));
    full.reset();
    _exit(written ? EXIT_FAILURE : EXIT_SUCCESS);  // as if killed, the torn commit in the log
  }
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "told as written";
  EXPECT_EQ(Saved(), ManyKeys(1));

  {
    SaveFile save(file);
    save.Load();
    std::optional<FullDisk> full(std::in_place, Room);
    EXPECT_FALSE(save.Commit(ManyKeys(2)));
    full.reset();
    EXPECT_TRUE(save.Commit(ManyKeys(3)));
  }
  EXPECT_EQ(Saved(), ManyKeys(3));
}

// Closing folds the log into the file, and deletes the log only if every page reached the file.
// Here the pages that the commit changed lie beyond what the disk has room for.
TEST_F(SaveFileTest, KeepsTheLogOfACommitThatCannotBeFoldedIn) {
  StoredValues many;
  for (int i = 0; i < 5000; ++i) many[Cat("UM_level_", i)] = 1;
  Save(many);
  many.rbegin()->second = 2;
  {
    std::optional<FullDisk> full;
    SaveFile save(file);
    save.Load();
    full.emplace(4096);  // room for the log's first three pages, and the file's first four
    ASSERT_TRUE(save.Commit({*many.rbegin()}));
  }  // closed, then given room
  EXPECT_TRUE(Saved() == many);
}

// The system takes less than 128 kB in one write, so a larger commit goes to it in pieces.
TEST_F(SaveFileTest, KeepsACommitLargerThanOneWrite) {
  StoredValues large;
  for (int i = 0; i < 300; ++i) large[Cat("UM_name_", i)] = std::string(1000, 'a' + i % 26);
  for (const char* round : {"new keys", "the same keys changed"}) {
    {
      SaveFile save(file);
      save.Load();
      ASSERT_TRUE(save.Commit(large)) << round;
      ASSERT_TRUE(save.Commit({{"Dia", 5}})) << round;
    }
    StoredValues saved = Saved();
    EXPECT_EQ(saved.extract("Dia").mapped(), StoredValue(5)) << round;
    EXPECT_TRUE(saved == large) << round;
    for (auto& [key, value] : large) value = std::get<std::string>(value).substr(1) + "z";
  }
}

TEST_F(SaveFileTest, LoadsOnAFullDiskAndWritesOnceThereIsRoom) {
  for (const StoredValues& before : {StoredValues{}, ManyKeys(1)}) {
    if (!before.empty()) Save(before);
    {
      SaveFile save(file);
      std::optional<FullDisk> full(std::in_place);
      const Storage::Contents contents = save.Load();
      const bool written = save.Commit(ManyKeys(2));
      full.reset();
      EXPECT_FALSE(written);
      EXPECT_FALSE(contents.set_aside);
      EXPECT_EQ(contents.values, before);
      EXPECT_TRUE(save.Commit({{"Dia", 5}}));
    }
    StoredValues after = before;
    after["Dia"] = 5;
    EXPECT_EQ(Saved(), after);
    remove(file);
  }
}

TEST_F(SaveFileTest, SetsEachUnreadableSaveAsideUntouched) {
  Save(ManyKeys(1));
  const std::string sound = ReadFile(file);
  const std::pair<std::string, const char*> damages[] = {
      {"not a database at all", "save.db.unreadable"},
      {sound.substr(0, sound.size() / 2), "save.db.unreadable-2"},
      {std::string(sound).replace(sound.size() / 2, 2048, 2048, 'x'), "save.db.unreadable-3"},
  };
  for (const auto& [damaged, aside] : damages) {
    std::ofstream(file, std::ios::binary) << damaged;
    SaveFile save(file);
    const Storage::Contents contents = save.Load();
    EXPECT_TRUE(contents.set_aside) << aside;
    EXPECT_TRUE(contents.values.empty());
    EXPECT_TRUE(save.Commit({{"Dia", 5}}));
  }
  for (const auto& [damaged, aside] : damages) EXPECT_TRUE(ReadFile(folder / aside) == damaged);
  EXPECT_EQ(Saved(), (StoredValues{{"Dia", 5}}));
}

// A commit of scattered keys writes a whole page for each, so the pages are small.
TEST_F(SaveFileTest, KeepsNewSavesAndOldOnesInSmallPages) {
  for (const bool old : {false, true}) {
    remove(file);
    if (old) {
      RawFile(file).Execute(R"(
        PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;
        CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
        INSERT INTO store VALUES ('Dia', 5))");
    }
    Save(ManyKeys(1));
    EXPECT_EQ(RawFile(file).PageSize(), 1024) << (old ? "an old save" : "a new save");
  }
  StoredValues kept = ManyKeys(1);
  kept["Dia"] = 5;
  EXPECT_EQ(Saved(), kept);
}

TEST_F(SaveFileTest, RefusesASecondCopyUntilTheFirstEnds) {
  for (const char* state : {"a new save", "an old save"}) {
    SaveFile first(file);
    first.Load();
    EXPECT_THROW(SaveFile(file).Load(), SaveInUse) << state;
    EXPECT_TRUE(first.Commit({{"Dia", 5}}));
  }
}

}  // namespace
}  // namespace happo
