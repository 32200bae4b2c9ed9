#pragma once
// The data directory, held open for as long as the game runs. Every file the
// game keeps in it is opened, written, renamed, listed and removed through the
// open directory, never by its path: a directory moved away or removed while a
// game runs (a backup restored, a symlink pointed elsewhere) keeps that game's
// writes to itself, and a directory made anew at the old path, perhaps by a
// second game, gets none of them. This is the one place that knows how.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class DataDir {
 public:
  // Opens the directory at `path`. Never null: a directory that cannot be
  // opened reaches no file (every call fails) and error() says why. One that
  // may be written but not read (mode 0300) is opened too: its files can be
  // reached, only not listed.
  static std::shared_ptr<const DataDir> open(const std::filesystem::path& path);
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  // Whether files can be made in it (it is not read-only, nor another user's):
  // one of this process's own name is made and removed at once. False with
  // why set to the system's reason.
  bool can_write(std::string& why) const;
  // The directory was removed while held: nothing written into it is kept.
  bool removed() const;

  // The path it was opened at, for messages: the directory may be elsewhere by now.
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path shown(const std::string& name) const { return path_ / name; }

  // For a library that opens files by name (SQLite): a name that reaches
  // `name` in this directory through the open directory, wherever it is now
  // (/proc/self/fd/N/name). Files the library makes beside it by adding to the
  // name (journals) land here too. Where the system offers no such name, the
  // path it was opened at.
  std::string library_name(const std::string& name) const;
  // Whether library_name goes through the open directory.
  bool library_name_follows() const { return !library_prefix_.empty(); }

  // What `name` is, following a symbolic link.
  enum class Kind { missing, file, directory, other };
  Kind kind(const std::string& name) const;
  // When `name` was last written (ns since the epoch), or nothing.
  std::optional<int64_t> modified_ns(const std::string& name) const;

  // The bytes of the plain file `name`, or nothing when it is missing, is no
  // plain file, is larger than `max_bytes` or cannot be read whole.
  std::optional<std::vector<uint8_t>> read(const std::string& name, std::size_t max_bytes) const;
  // Makes the file `name`, which must not exist yet, writes `bytes` and syncs
  // it. False on any failure, errno saying why (EEXIST: the name is taken); a
  // file it began is removed again.
  bool create(const std::string& name, const std::vector<uint8_t>& bytes) const;
  // Adds `bytes` at the end of `name`, made when missing.
  bool append(const std::string& name, const std::string& bytes) const;
  // The file descriptor of `name` opened with open(2)'s `flags` (O_CLOEXEC is
  // added), or -1 with errno.
  int open_file(const std::string& name, int flags, mode_t mode = 0644) const;

  bool rename(const std::string& from, const std::string& to) const;
  // Removes the file (not a directory) `name`.
  bool remove(const std::string& name) const;
  // The names in the directory; none when it cannot be read.
  std::vector<std::string> names() const;
  // Makes renames and removals in it durable.
  void sync() const;

  // An exclusive advisory lock (flock) on the directory itself, without
  // waiting: 0, or the errno that refused it.
  int lock() const;
  void unlock() const;

 private:
  DataDir() = default;
  std::filesystem::path path_;
  std::string error_;
  int fd_ = -1;
  int open_errno_ = 0;          // why it could not be opened
  bool readable_ = false;       // opened for reading: listable, lockable, syncable
  std::string library_prefix_;  // "/proc/self/fd/N/", when that reaches it
};

}  // namespace pf
