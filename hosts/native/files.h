// The files of a host with a file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace happo {

using Path = std::filesystem::path;

// The baked assets, which lie beside the running program.
Path AssetFolder();

// The whole file, or nothing if it cannot be read.
std::string ReadFile(const Path& file);

// A file's bytes as they lie in the page cache, read by the system only where they are touched.
class MappedFile {
 public:
  // Empty if `file` cannot be read.
  explicit MappedFile(const Path& file);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// Replaces `file` whole or not at all, with one that only its owner can read.
bool WritePrivateFile(const Path& file, std::string_view contents);

}  // namespace happo
