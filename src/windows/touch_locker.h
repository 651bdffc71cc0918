#pragma once

namespace runtime {
class Container;
}

namespace windows {

/// Blocks every touch on the screen. It is one flag, not a count: one `Unlock` undoes any number of
/// `Lock`s, so users must not interleave their spans.
class ITouchLocker {
 public:
  virtual ~ITouchLocker() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual bool IsLocked() const = 0;
};

struct TouchLockerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
