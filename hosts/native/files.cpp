/*
 * Finds the assets beside the program, reads files whole or through a read-only mapping, and
 * writes a file by way of a draft that takes its place. The readers give empty bytes on failure
 * and the writer gives false. AssetFolder instead throws if the link to the program cannot be
 * read.
 */
#include "hosts/native/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace happo {

Path AssetFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string ReadFile(const Path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(contents).str();
}

MappedFile::MappedFile(const Path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  // mmap refuses a length of zero, so an empty file leaves `bytes_` empty too, and the destructor
  // then unmaps nothing.
  if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
    if (void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        start != MAP_FAILED) {
      bytes_ = {static_cast<const char*>(start), static_cast<std::size_t>(status.st_size)};
    }
  }
  // The mapping outlives the descriptor.
  close(descriptor);
}

MappedFile::~MappedFile() {
  if (!bytes_.empty()) munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

bool WritePrivateFile(const Path& file, std::string_view contents) {
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());  // made with mode 0600
  if (descriptor < 0) return false;
  // Synced before the rename, so the name does not come to stand for bytes that have yet to reach
  // the disk.
  const bool written =
      write(descriptor, contents.data(), contents.size()) == std::ssize(contents) &&
      fsync(descriptor) == 0;
  close(descriptor);
  if (written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace happo
