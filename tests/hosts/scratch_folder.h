// An empty folder that goes with the test.
#pragma once

#include <cstdlib>

#include "hosts/native/files.h"

namespace happo {

class ScratchFolder {
 public:
  ScratchFolder() { mkdtemp(name_.data()); }
  ~ScratchFolder() { std::filesystem::remove_all(name_); }

  Path operator/(const Path& file) const { return name_ / file; }

 private:
  std::string name_ = std::filesystem::temp_directory_path() / "happo-XXXXXX";
};

}  // namespace happo
