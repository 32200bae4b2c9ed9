#pragma once
// Mode bits bind only a user who is not root. A test of what a mode keeps out
// runs that part as such a user: the one running the tests, or nobody when
// that is root. Nothing here skips: a part that cannot become that user
// reports it (kCannotDrop), and the test fails on it.
#include <dirent.h>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace unprivileged {

constexpr uid_t kNobody = 65534;
// The exit status of a part that could not become the unprivileged user.
constexpr int kCannotDrop = 125;

inline bool root() { return ::geteuid() == 0; }
inline uid_t uid() { return root() ? kNobody : ::geteuid(); }
inline gid_t gid() { return root() ? gid_t(kNobody) : ::getegid(); }

// What runs a program as that user, put before it on a command line: setpriv
// when the tests run as root, else nothing.
inline std::string command() {
  if (!root()) return {};
  return "setpriv --reuid=" + std::to_string(uid()) + " --regid=" + std::to_string(gid()) +
         " --clear-groups --";
}

// Runs `body` in a child process as that user: its result is the child's exit
// status (-1 when the child died).
inline int run(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (root() && (::setgroups(0, nullptr) != 0 || ::setgid(gid()) != 0 || ::setuid(uid()) != 0 ||
                   ::setuid(0) == 0))
      ::_exit(kCannotDrop);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A directory of mode `mode` owned by that user, in a place every user can
// reach (the build directory may lie where nobody can).
inline std::filesystem::path directory(const std::string& name, std::filesystem::perms mode) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("bv_unprivileged_" + std::to_string(::getpid())) / name;
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, ec);  // a leftover of an earlier run can be removed
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  fs::permissions(dir.parent_path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  if (root() && ::chown(dir.c_str(), uid(), gid()) != 0) return {};
  fs::permissions(dir, mode);
  return dir;
}

// Removes such a directory, whatever its mode.
inline void remove(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, ec);
  fs::remove_all(dir, ec);
}

// Whether the mode of `dir` keeps that user from listing it, as it should for
// a directory that may be written and searched but not read.
inline bool cannot_list(const std::filesystem::path& dir) {
  return run([&] {
           DIR* d = ::opendir(dir.c_str());
           if (d) {
             ::closedir(d);
             return 1;
           }
           return errno == EACCES ? 0 : 2;
         }) == 0;
}

}  // namespace unprivileged
