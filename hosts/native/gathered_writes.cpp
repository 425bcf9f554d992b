#include "hosts/native/gathered_writes.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>
#include <string>

namespace happo {
namespace {

// The system's layer writes less than 128 kB at once, so more than this goes to it in pieces.
constexpr std::size_t MostHeld = 64 * 1024;

sqlite3_vfs* System() {
  static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
  return system;
}

// Bytes written and not yet handed on, which all follow one another in the file.
struct Held {
  std::string bytes;
  sqlite3_int64 start = 0;
};

// This header, and after it the system's own file, in the space that SQLite gives for a file.
struct GatheringFile {
  sqlite3_file base;
  Held* held;
  sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

GatheringFile& Gathering(sqlite3_file* file) { return *reinterpret_cast<GatheringFile*>(file); }

// Hands the held bytes to the system. Each caller but Close tells SQLite of a failure, in the
// answer of a method that it heeds (a read, a write, a cut, a size or a sync), so that what asked
// for the bytes fails as it would have when they were written: SQLite counts nothing as written
// before the sync after it has succeeded.
int HandOn(GatheringFile& file) {
  Held& held = *file.held;
  sqlite3_file* system = file.system();
  int result = SQLITE_OK;
  for (std::size_t done = 0; done < held.bytes.size() && result == SQLITE_OK; done += MostHeld) {
    const auto size = static_cast<int>(std::min(MostHeld, held.bytes.size() - done));
    result = system->pMethods->xWrite(system, held.bytes.data() + done, size,
                                      held.start + static_cast<sqlite3_int64>(done));
  }
  held.bytes.clear();
  return result;
}

int Write(sqlite3_file* base, const void* bytes, int size, sqlite3_int64 offset) {
  GatheringFile& file = Gathering(base);
  Held& held = *file.held;
  if (!held.bytes.empty() && offset != held.start + static_cast<sqlite3_int64>(held.bytes.size())) {
    if (const int failure = HandOn(file); failure != SQLITE_OK) return failure;
  }
  if (held.bytes.empty()) held.start = offset;
  held.bytes.append(static_cast<const char*>(bytes), size);
  return held.bytes.size() < MostHeld ? SQLITE_OK : HandOn(file);
}

// SQLite heeds no answer here, but has synced all that it counts on before it closes.
int Close(sqlite3_file* base) {
  GatheringFile& file = Gathering(base);
  HandOn(file);
  delete file.held;
  sqlite3_file* system = file.system();
  return system->pMethods->xClose(system);
}

// What reads, measures, cuts or syncs the file finds all that was written to it.
template <auto Method>
constexpr auto HandedOn() {
  return [](sqlite3_file* base, auto... arguments) {
    GatheringFile& file = Gathering(base);
    if (const int failure = HandOn(file); failure != SQLITE_OK) return failure;
    sqlite3_file* system = file.system();
    return (system->pMethods->*Method)(system, arguments...);
  };
}

// The rest are about locks, the device, memory shared through the file, and hints. SQLite heeds
// no answer to many of those (a checkpoint's end is a hint), so none of them hands bytes on, lest
// a failure go untold and a checkpoint count pages as written that never were.
template <auto Method>
constexpr auto Passed() {
  return [](sqlite3_file* base, auto... arguments) {
    sqlite3_file* system = Gathering(base).system();
    return (system->pMethods->*Method)(system, arguments...);
  };
}

using Methods = sqlite3_io_methods;

constexpr Methods MethodsOfVersion(int version) {
  return {
      .iVersion = version,
      .xClose = Close,
      .xRead = HandedOn<&Methods::xRead>(),
      .xWrite = Write,
      .xTruncate = HandedOn<&Methods::xTruncate>(),
      .xSync = HandedOn<&Methods::xSync>(),
      .xFileSize = HandedOn<&Methods::xFileSize>(),
      .xLock = Passed<&Methods::xLock>(),
      .xUnlock = Passed<&Methods::xUnlock>(),
      .xCheckReservedLock = Passed<&Methods::xCheckReservedLock>(),
      .xFileControl = Passed<&Methods::xFileControl>(),
      .xSectorSize = Passed<&Methods::xSectorSize>(),
      .xDeviceCharacteristics = Passed<&Methods::xDeviceCharacteristics>(),
      .xShmMap = Passed<&Methods::xShmMap>(),
      .xShmLock = Passed<&Methods::xShmLock>(),
      .xShmBarrier = Passed<&Methods::xShmBarrier>(),
      .xShmUnmap = Passed<&Methods::xShmUnmap>(),
      .xFetch = HandedOn<&Methods::xFetch>(),
      .xUnfetch = Passed<&Methods::xUnfetch>(),
  };
}

// SQLite calls only the methods that the version it is told has, so each file says the version of
// the system's own.
constexpr Methods ByVersion[] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* base, int flags, int* out_flags) {
  sqlite3_vfs* vfs = System();
  if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL))) {
    return vfs->xOpen(vfs, name, base, flags, out_flags);
  }
  GatheringFile& file = Gathering(base);
  file.base.pMethods = nullptr;
  sqlite3_file* system = file.system();
  int result = vfs->xOpen(vfs, name, system, flags, out_flags);
  if (result == SQLITE_OK && !(file.held = new (std::nothrow) Held)) result = SQLITE_NOMEM;
  if (result == SQLITE_OK) {
    file.base.pMethods = &ByVersion[std::clamp(system->pMethods->iVersion, 1, 3) - 1];
  } else if (system->pMethods) {
    system->pMethods->xClose(system);
  }
  return result;
}

sqlite3_vfs Gatherer() {
  sqlite3_vfs vfs = *System();
  vfs.pNext = nullptr;
  vfs.szOsFile = static_cast<int>(sizeof(GatheringFile)) + System()->szOsFile;
  vfs.zName = "happo-gathered-writes";
  vfs.xOpen = Open;
  return vfs;
}

}  // namespace

const char* GatheredWrites() {
  static sqlite3_vfs vfs = Gatherer();
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

}  // namespace happo
