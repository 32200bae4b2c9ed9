#include "platform/data_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/utf8.h"

namespace pf {

namespace {

// A name in the directory itself: nothing that reaches another directory.
bool plain(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool write_all(int fd, const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// close(2) that keeps the errno of what failed before it.
void close_keeping_errno(int fd) {
  const int e = errno;
  ::close(fd);
  errno = e;
}

}  // namespace

std::shared_ptr<const DataDir> DataDir::open(const std::filesystem::path& path) {
  std::shared_ptr<DataDir> d(new DataDir());
  d->path_ = path;
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  d->readable_ = fd >= 0;
#ifdef O_PATH
  // Write and search without read: its files can still be reached.
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
  if (fd < 0) {
    d->open_errno_ = errno;
    d->error_ = "cannot open " + utf8::quote_path(path.string()) + ": " + std::strerror(errno);
    return d;
  }
  d->fd_ = fd;
#ifdef __linux__
  // The descriptor's own name in /proc resolves to the directory itself
  // wherever it has gone; only used when it really does.
  const std::string by_fd = "/proc/self/fd/" + std::to_string(fd);
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && ::stat(by_fd.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino)
    d->library_prefix_ = by_fd + "/";
#endif
  return d;
}

DataDir::~DataDir() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataDir::removed() const {
  struct stat st {};
  return ok() && ::fstat(fd_, &st) == 0 && st.st_nlink == 0;
}

std::string DataDir::library_name(const std::string& name) const {
  if (!ok() || !plain(name)) return {};
  return library_prefix_.empty() ? (path_ / name).string() : library_prefix_ + name;
}

DataDir::Kind DataDir::kind(const std::string& name) const {
  struct stat st {};
  if (!ok() || !plain(name) || ::fstatat(fd_, name.c_str(), &st, 0) != 0) return Kind::missing;
  if (S_ISREG(st.st_mode)) return Kind::file;
  if (S_ISDIR(st.st_mode)) return Kind::directory;
  return Kind::other;
}

std::optional<int64_t> DataDir::modified_ns(const std::string& name) const {
  struct stat st {};
  if (!ok() || !plain(name) || ::fstatat(fd_, name.c_str(), &st, 0) != 0) return std::nullopt;
  return int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
}

int DataDir::open_file(const std::string& name, int flags, mode_t mode) const {
  if (!ok() || !plain(name)) {
    errno = ok() ? EINVAL : EBADF;
    return -1;
  }
  int fd;
  do fd = ::openat(fd_, name.c_str(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

std::optional<std::vector<uint8_t>> DataDir::read(const std::string& name,
                                                  std::size_t max_bytes) const {
  // Not blocking on a pipe someone put in its place; no effect on a file.
  const int fd = open_file(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  // The size is that of the file opened, not of whatever holds its name by now.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      std::uintmax_t(st.st_size) > max_bytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::close(fd);
  if (done != bytes.size()) return std::nullopt;
  return bytes;
}

bool DataDir::create(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const int fd = open_file(name, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  bool good =
      write_all(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size()) && ::fsync(fd) == 0;
  if (!good)
    close_keeping_errno(fd);
  else
    good = ::close(fd) == 0;
  if (!good) {
    const int e = errno;
    ::unlinkat(fd_, name.c_str(), 0);
    errno = e;
  }
  return good;
}

bool DataDir::can_write(std::string& why) const {
  if (!ok()) {
    why = std::strerror(open_errno_);
    return false;
  }
  const std::string base = "write_check." + std::to_string(long(::getpid())) + "-";
  for (int n = 0; n < 8; ++n) {
    const std::string name = base + std::to_string(n) + ".tmp";
    if (create(name, {})) {
      remove(name);
      return true;
    }
    if (errno != EEXIST) break;
  }
  why = std::strerror(errno);
  return false;
}

bool DataDir::append(const std::string& name, const std::string& bytes) const {
  const int fd = open_file(name, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  if (!write_all(fd, bytes.data(), bytes.size())) {
    close_keeping_errno(fd);
    return false;
  }
  return ::close(fd) == 0;
}

bool DataDir::rename(const std::string& from, const std::string& to) const {
  if (!ok() || !plain(from) || !plain(to)) {
    errno = ok() ? EINVAL : EBADF;
    return false;
  }
  return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

bool DataDir::remove(const std::string& name) const {
  if (!ok() || !plain(name)) {
    errno = ok() ? EINVAL : EBADF;
    return false;
  }
  return ::unlinkat(fd_, name.c_str(), 0) == 0;
}

std::vector<std::string> DataDir::names() const {
  std::vector<std::string> out;
  if (!ok()) return out;
  // A description of its own: reading it moves no offset of the held one.
  const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return out;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return out;
  }
  while (const dirent* e = ::readdir(dir)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") out.push_back(n);
  }
  ::closedir(dir);
  return out;
}

void DataDir::sync() const {
  if (readable_) ::fsync(fd_);
}

int DataDir::lock() const {
  if (!ok()) return EBADF;
  int rc;
  do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

void DataDir::unlock() const {
  if (ok()) ::flock(fd_, LOCK_UN);
}

}  // namespace pf
