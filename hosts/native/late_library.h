// A shared library opened when it is first wanted rather than when the program starts. libcurl and
// SDL's mixer each bring dozens of others, whose loading would more than double the time to the
// first frame; the title needs neither.
#pragma once

namespace happo {

class LateLibrary {
 public:
  // `soname` is the name that the linker would have recorded, such as "libcurl.so.4".
  // It stays open to the end: what it starts, such as the mixer's thread, may outlive its owner.
  explicit LateLibrary(const char* soname);
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  // Whether it opened and has every function asked for so far.
  bool whole() const { return whole_; }

  // The function of that name, or null if the library or the function is missing.
  template <class Function>
  Function* Find(const char* name) {
    auto* found = reinterpret_cast<Function*>(Address(name));
    whole_ = whole_ && found;
    return found;
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
  bool whole_;
};

}  // namespace happo
