#pragma once
// One game per data directory: an advisory lock on the directory itself, held
// for the life of the object. The system releases it when the holder ends,
// however it ends, so a crash never locks the player out.
#include <filesystem>
#include <memory>
#include <string>

namespace pf {

class InstanceLock {
 public:
  // The file that earlier versions lock instead; taken too, where it can be.
  static inline const std::string kFile = "brickvale.lock";

  enum class Outcome { held, in_use, failed };

  // Takes the lock of `dir` without waiting. `in_use`: another holder has it
  // (nothing was written); `failed`: the directory could not be opened or
  // locked, with `error` saying why.
  static std::unique_ptr<InstanceLock> acquire(const std::filesystem::path& dir, Outcome& outcome,
                                               std::string& error);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  InstanceLock() = default;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;       // the directory
  int file_fd_ = -1;  // kFile, when it could be opened
#endif
};

}  // namespace pf
