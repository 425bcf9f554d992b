// What a commit costs, beside the least that any durable write can.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "hosts/common/json.h"
#include "hosts/native/save_file.h"
#include "platform/rules/random.h"
#include "platform/rules/strings.h"
#include "tests/hosts/scratch_folder.h"

namespace happo {
namespace {

constexpr int Keys = 5000;

std::string KeyAt(int index) { return Cat("UM_skill", index / 40, "_id_", index % 40); }

// The keys are scattered, which is the worst case. A timed run's clock commits one key a second,
// and most taps commit a few; 20 is more than most. Only the commit is timed: setting the keys is
// the store's work in memory, done as the frame goes, and 20 of them cost some 20 µs here, in a
// map of 5,000 that each wait for the disk has let fall out of the processor's caches.
void CommitKeysOf5000(benchmark::State& state) {
  const ScratchFolder folder;
  SaveFile save(folder / "save.db");
  Store store(save.Load().values);
  for (int index = 0; index < Keys; ++index) store.SetInt(KeyAt(index), 0);
  store.Commit(save);

  Random random;
  for (int value = 0; auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) store.SetInt(KeyAt(random.Range(0, Keys)), ++value);
    state.ResumeTiming();
    if (!store.Commit(save)) state.SkipWithError("the commit failed");
  }
}
BENCHMARK(CommitKeysOf5000)->Arg(1)->Arg(20)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What a commit of that many scattered keys out of 5000 writes to the log, on average.
std::size_t LogBytesOfACommit(int keys) {
  const ScratchFolder folder;
  const Path file = folder / "save.db";
  {
    SaveFile save(file);
    Store store(save.Load().values);
    for (int index = 0; index < Keys; ++index) store.SetInt(KeyAt(index), 0);
    store.Commit(save);
  }  // closing folds the log into the file, so that the next one starts empty
  SaveFile save(file);
  Store store(save.Load().values);
  Random random;
  constexpr int Commits = 20;
  for (int value = 0, commit = 0; commit < Commits; ++commit) {
    for (int i = 0; i < keys; ++i) store.SetInt(KeyAt(random.Range(0, Keys)), ++value);
    store.Commit(save);
  }
  return file_size(Path(Cat(file.string(), "-wal"))) / Commits;
}

// The least that any durable write of those bytes can cost: over the same bytes of a file, so that
// the sync has no new length or blocks to record.
void SameBytesInPlace(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string bytes(LogBytesOfACommit(state.range(0)), 'x');
  const int file = open((folder / "bare").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
  write(file, bytes.data(), bytes.size());
  fsync(file);
  for (auto _ : state) {
    pwrite(file, bytes.data(), bytes.size(), 0);
    fdatasync(file);
  }
  close(file);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(SameBytesInPlace)->Arg(1)->Arg(20)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A phone writes the whole save as one text at every commit: this is the part of it that is the
// game's own, before local storage takes the text.
void WholeSaveAsText(benchmark::State& state) {
  StoredValues values;
  for (int index = 0; index < state.range(0); ++index) values.emplace(KeyAt(index), index);
  for (auto _ : state) benchmark::DoNotOptimize(JsonText(ToJson(values)));
}
BENCHMARK(WholeSaveAsText)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
