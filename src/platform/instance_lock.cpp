#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/utf8.h"

namespace pf {

namespace {

// An exclusive flock on `fd` without waiting: 0, or the errno that refused it.
int lock_now(int fd) {
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::acquire(std::shared_ptr<const DataDir> dir,
                                                    Outcome& outcome, std::string& error) {
  if (!dir || !dir->ok()) {
    outcome = Outcome::failed;
    error = dir ? dir->error() : "no data directory";
    return nullptr;
  }
  // The lock is the directory's own: no file in it can be in the way, be
  // unopenable or be deleted from under a running game. flock belongs to the
  // open directory, not to the process.
  const int dir_error = directory_lock_fails_with ? directory_lock_fails_with : dir->lock();
  if (dir_error == EWOULDBLOCK) {
    outcome = Outcome::in_use;
    error =
        "cannot lock " + utf8::quote_path(dir->path().string()) + ": " + std::strerror(dir_error);
    return nullptr;
  }
  // Earlier versions lock only the file: it is taken too, so that one of them
  // running on this directory is seen, and sees this game. Where the
  // directory cannot be locked (one that may not be read, or a network file
  // system whose flock needs a file open for writing) the file's lock is the
  // one that holds.
  const int file_fd = dir->open_file(kFile, O_RDWR | O_CREAT, 0644);
  const int file_error = file_fd >= 0 ? lock_now(file_fd) : errno;
  auto release = [&] {
    if (file_fd >= 0) ::close(file_fd);
    if (dir_error == 0) dir->unlock();
  };
  if (file_error == EWOULDBLOCK) {
    release();
    outcome = Outcome::in_use;
    error = "cannot lock " + utf8::quote_path(dir->shown(kFile).string()) + ": " +
            std::strerror(file_error);
    return nullptr;
  }
  if (dir_error != 0 && file_error != 0) {
    release();
    outcome = Outcome::failed;
    error = "cannot lock " + utf8::quote_path(dir->path().string()) + " (" +
            std::strerror(dir_error) + ") nor " + utf8::quote_path(dir->shown(kFile).string()) +
            " (" + std::strerror(file_error) + ")";
    return nullptr;
  }
  std::unique_ptr<InstanceLock> lock(new InstanceLock());
  lock->dir_ = std::move(dir);
  lock->dir_locked_ = dir_error == 0;
  if (file_error == 0)
    lock->file_fd_ = file_fd;
  else if (file_fd >= 0)
    ::close(file_fd);
  outcome = Outcome::held;
  return lock;
}

InstanceLock::~InstanceLock() {
  if (file_fd_ >= 0) ::close(file_fd_);
  if (dir_locked_) dir_->unlock();
}

}  // namespace pf
