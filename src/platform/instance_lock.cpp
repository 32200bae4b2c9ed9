#include "platform/instance_lock.h"

#include <cerrno>
#include <cstring>

#include "platform/utf8.h"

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
    error = "cannot open " + utf8::quote_path((dir / kFile).string());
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

namespace {

// An exclusive flock on `fd` without waiting: 0, or the errno that refused it.
int lock_now(int fd) {
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dir, Outcome& outcome,
                                                    std::string& error) {
  // The lock is the directory's own: no file in it can be in the way, be
  // unopenable or be deleted from under a running game. flock belongs to this
  // open directory, not to the process: closing some other descriptor of it
  // (as the save file's directory syncs do) never drops it.
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    outcome = Outcome::failed;
    error = "cannot open " + utf8::quote_path(dir.string()) + ": " + std::strerror(e);
    return nullptr;
  }
  if (const int e = lock_now(fd)) {
    ::close(fd);
    outcome = e == EWOULDBLOCK ? Outcome::in_use : Outcome::failed;
    error = "cannot lock " + utf8::quote_path(dir.string()) + ": " + std::strerror(e);
    return nullptr;
  }
  // Earlier versions lock only the file: it is taken too, so that one of them
  // running on this directory is seen, and sees this game. A file that cannot
  // be had for any other reason is no matter: the directory's lock holds.
  const std::filesystem::path path = dir / kFile;
  int file_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_fd >= 0) {
    if (lock_now(file_fd) == EWOULDBLOCK) {
      ::close(file_fd);
      ::close(fd);
      outcome = Outcome::in_use;
      error = "cannot lock " + utf8::quote_path(path.string()) + ": " + std::strerror(EWOULDBLOCK);
      return nullptr;
    }
  }
  std::unique_ptr<InstanceLock> lock(new InstanceLock());
  lock->fd_ = fd;
  lock->file_fd_ = file_fd;
  outcome = Outcome::held;
  return lock;
}

InstanceLock::~InstanceLock() {
  if (file_fd_ >= 0) ::close(file_fd_);
  if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace pf
