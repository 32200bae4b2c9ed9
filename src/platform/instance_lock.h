#pragma once
// One game per data directory: an advisory lock on the directory itself, held
// for the life of the object. The system releases it when the holder ends,
// however it ends, so a crash never locks the player out.
#include <memory>
#include <string>

#include "platform/data_dir.h"

namespace pf {

class InstanceLock {
 public:
  // The file that earlier versions lock instead; taken too, where it can be,
  // and the lock that holds where the directory's own cannot be had.
  static inline const std::string kFile = "brickvale.lock";

  enum class Outcome { held, in_use, failed };

  // Takes the lock of `dir` without waiting. `in_use`: another holder has it
  // (nothing was written); `failed`: neither the directory nor kFile in it
  // could be locked, with `error` saying why.
  static std::unique_ptr<InstanceLock> acquire(std::shared_ptr<const DataDir> dir, Outcome& outcome,
                                               std::string& error);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Tests: when set, the directory's own lock fails with this errno without
  // being tried, as it does on a file system that has no such lock.
  static inline int directory_lock_fails_with = 0;

 private:
  InstanceLock() = default;
  std::shared_ptr<const DataDir> dir_;
  bool dir_locked_ = false;
  int file_fd_ = -1;  // kFile, when it could be opened
};

}  // namespace pf
