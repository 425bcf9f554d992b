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

void BareWriteAndSync(benchmark::State& state) {
  const ScratchFolder folder;
  const int file = open((folder / "bare").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
  const std::string block(4096, 'x');
  for (auto _ : state) {
    write(file, block.data(), block.size());
    fdatasync(file);
  }
  close(file);
}
BENCHMARK(BareWriteAndSync)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The keys are scattered, which is the worst case. A timed run's clock commits one key a second,
// and most taps commit a few; 20 is more than most.
void CommitKeysOf5000(benchmark::State& state) {
  const ScratchFolder folder;
  SaveFile save(folder / "save.db");
  Store store(save.Load().values);
  for (int index = 0; index < Keys; ++index) store.SetInt(KeyAt(index), 0);
  store.Commit(save);

  Random random;
  for (int value = 0; auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) store.SetInt(KeyAt(random.Range(0, Keys)), ++value);
    if (!store.Commit(save)) state.SkipWithError("the commit failed");
  }
}
BENCHMARK(CommitKeysOf5000)->Arg(1)->Arg(20)->UseRealTime()->Unit(benchmark::kMicrosecond);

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
