// What a commit costs, beside the least that any durable write can.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "hosts/native/save_file.h"
#include "platform/random.h"
#include "platform/strings.h"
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

// The keys are scattered, which is the worst case.
void Commit20KeysOf5000(benchmark::State& state) {
  const ScratchFolder folder;
  SaveFile save(folder / "save.db");
  Store store(save.Load().values);
  for (int index = 0; index < Keys; ++index) store.SetInt(KeyAt(index), 0);
  store.Commit(save);

  Random random;
  for (int value = 0; auto _ : state) {
    for (int i = 0; i < 20; ++i) store.SetInt(KeyAt(random.Range(0, Keys)), ++value);
    if (!store.Commit(save)) state.SkipWithError("the commit failed");
  }
}
BENCHMARK(Commit20KeysOf5000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
