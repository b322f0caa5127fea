#pragma once
#include <filesystem>

// One game per data folder: two games on the same stores race each other at their first
// writes. The lock is an flock on a file in the folder, so it ends with the process however
// the process ends, and a stale lock file is never in the way.
class InstanceLock {
 public:
  static constexpr const char* kFileName = "instance.lock";

  // Creates the folder (readable by its owner only) when missing. Throws when the lock file
  // cannot be opened; a lock another game holds is not an error: see Held.
  explicit InstanceLock(const std::filesystem::path& dataDir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another game holds the folder.
  bool Held() const { return held; }

 private:
  int fd = -1;
  bool held = false;
};
