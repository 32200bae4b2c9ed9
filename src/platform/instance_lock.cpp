#include "platform/instance_lock.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pf {

#ifdef _WIN32

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dir, Outcome& outcome,
                                                    std::string& error) {
  // No sharing: a second opener is refused until the holder's handle closes.
  HANDLE h = CreateFileW((dir / kFile).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    outcome = e == ERROR_SHARING_VIOLATION ? Outcome::in_use : Outcome::failed;
    error = "cannot open " + (dir / kFile).string();
    return nullptr;
  }
  std::unique_ptr<InstanceLock> lock(new InstanceLock());
  lock->handle_ = h;
  outcome = Outcome::held;
  return lock;
}

InstanceLock::~InstanceLock() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
}

#else

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dir, Outcome& outcome,
                                                    std::string& error) {
  const std::filesystem::path path = dir / kFile;
  // Opened, never truncated: a second instance writes nothing.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    outcome = Outcome::failed;
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // flock belongs to this open file, not to the process: closing some other
  // descriptor of the file (as SQLite does with its own) never drops it.
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int e = errno;
    ::close(fd);
    outcome = e == EWOULDBLOCK ? Outcome::in_use : Outcome::failed;
    error = "cannot lock " + path.string() + ": " + std::strerror(e);
    return nullptr;
  }
  std::unique_ptr<InstanceLock> lock(new InstanceLock());
  lock->fd_ = fd;
  outcome = Outcome::held;
  return lock;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace pf
