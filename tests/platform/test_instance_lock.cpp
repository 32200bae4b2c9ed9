// One game per data directory: the directory's advisory lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/instance_lock.h"
#include "support/unprivileged.h"

namespace fs = std::filesystem;

namespace {

fs::path fresh_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(BV_BINARY_DIR) / "test_tmp" / "instance_lock" / info->name();
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

pf::InstanceLock::Outcome try_lock(const fs::path& dir, std::unique_ptr<pf::InstanceLock>& lock) {
  pf::InstanceLock::Outcome outcome;
  std::string error;
  lock = pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error);
  EXPECT_EQ(lock != nullptr, outcome == pf::InstanceLock::Outcome::held) << error;
  return outcome;
}

}  // namespace


TEST(InstanceLock, OneHolderAtATimeAndFreeOnceItEnds) {
  const fs::path dir = fresh_dir();
  std::unique_ptr<pf::InstanceLock> first, second, third;
  EXPECT_EQ(try_lock(dir, first), pf::InstanceLock::Outcome::held);
  EXPECT_EQ(try_lock(dir, second), pf::InstanceLock::Outcome::in_use);
  first.reset();
  EXPECT_EQ(try_lock(dir, third), pf::InstanceLock::Outcome::held);
  // A directory that cannot hold the file is a failure, not "in use".
  std::unique_ptr<pf::InstanceLock> none;
  EXPECT_EQ(try_lock(dir / "no" / "such", none), pf::InstanceLock::Outcome::failed);
}

// The system lets go when the holder dies, so a crash never locks the player out.
TEST(InstanceLock, AHolderThatIsKilledLetsGo) {
  const fs::path dir = fresh_dir();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pf::InstanceLock::Outcome outcome;
    std::string error;
    auto lock = pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error);
    const char c = lock ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    for (;;) pause();
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  std::unique_ptr<pf::InstanceLock> lock;
  EXPECT_EQ(try_lock(dir, lock), pf::InstanceLock::Outcome::in_use);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(try_lock(dir, lock), pf::InstanceLock::Outcome::held);
  close(ready[0]);
  close(ready[1]);
}

// Nothing in the directory can get round its lock: not a directory where the
// file of earlier versions goes, nor that file unopenable, immutable or
// deleted while a game holds the lock.
TEST(InstanceLock, NoFileInTheDirectoryGetsRoundIt) {
  const fs::path dir = fresh_dir(), file = dir / pf::InstanceLock::kFile;
  auto immutable = [&](bool on) {
    return std::system(("chattr " + std::string(on ? "+i" : "-i") + " '" + file.string() + "' 2>/dev/null").c_str()) == 0;
  };
  struct Way {
    const char* what;
    std::function<bool()> before;  // false: this system cannot do it
    std::function<void()> while_held;
  };
  const Way ways[] = {
      {"a directory at the file's path", [&] { return fs::create_directories(file); }, [] {}},
      {"a file that cannot be opened",
       [&] {
         fs::create_symlink(dir / "no" / "such" / "place", file);
         return true;
       },
       [] {}},
      {"an immutable file",
       [&] {
         std::ofstream(file).put('x');
         return immutable(true);
       },
       [] {}},
      {"the file deleted while the lock is held", [] { return true; }, [&] { fs::remove(file); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    immutable(false);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!w.before()) {
      std::printf("skipped: %s\n", w.what);
      continue;
    }
    std::unique_ptr<pf::InstanceLock> first, second, third;
    EXPECT_EQ(try_lock(dir, first), pf::InstanceLock::Outcome::held);
    w.while_held();
    EXPECT_EQ(try_lock(dir, second), pf::InstanceLock::Outcome::in_use);
    first.reset();
    EXPECT_EQ(try_lock(dir, third), pf::InstanceLock::Outcome::held);
  }
  immutable(false);
}

// An earlier version locks only its file: a game started beside it sees it.
TEST(InstanceLock, AGameOfAnEarlierVersionHoldingTheFileIsSeen) {
  const fs::path dir = fresh_dir();
  const int old_game = ::open((dir / pf::InstanceLock::kFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(old_game, 0);
  ASSERT_EQ(::flock(old_game, LOCK_EX | LOCK_NB), 0);
  std::unique_ptr<pf::InstanceLock> lock;
  EXPECT_EQ(try_lock(dir, lock), pf::InstanceLock::Outcome::in_use);
  ::close(old_game);
  EXPECT_EQ(try_lock(dir, lock), pf::InstanceLock::Outcome::held);
  // ... and one started after this game sees it too.
  const int later_old_game = ::open((dir / pf::InstanceLock::kFile).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(later_old_game, 0);
  EXPECT_NE(::flock(later_old_game, LOCK_EX | LOCK_NB), 0);
  ::close(later_old_game);
}

// Where the directory's own lock cannot be had (a network file system whose
// flock needs a file open for writing, say), the file of earlier versions is
// the lock: still one game at a time. Where neither can be had, the outcome
// says so, naming both.
TEST(InstanceLock, WhereTheDirectoryCannotBeLockedTheFileIsTheLock) {
  struct Seam {
    explicit Seam(int e) { pf::InstanceLock::directory_lock_fails_with = e; }
    ~Seam() { pf::InstanceLock::directory_lock_fails_with = 0; }
  };
  for (int e : {EBADF, ENOLCK, EINVAL}) {
    SCOPED_TRACE(std::strerror(e));
    const fs::path dir = fresh_dir();
    Seam seam(e);
    std::unique_ptr<pf::InstanceLock> first, second, third;
    EXPECT_EQ(try_lock(dir, first), pf::InstanceLock::Outcome::held);
    EXPECT_EQ(try_lock(dir, second), pf::InstanceLock::Outcome::in_use);
    first.reset();
    EXPECT_EQ(try_lock(dir, third), pf::InstanceLock::Outcome::held);
    third.reset();
    // A game that locks the directory itself is seen too: it holds the file.
    pf::InstanceLock::directory_lock_fails_with = 0;
    EXPECT_EQ(try_lock(dir, first), pf::InstanceLock::Outcome::held);
    pf::InstanceLock::directory_lock_fails_with = e;
    EXPECT_EQ(try_lock(dir, second), pf::InstanceLock::Outcome::in_use);
    first.reset();

    fs::remove(dir / pf::InstanceLock::kFile);
    fs::create_directories(dir / pf::InstanceLock::kFile);
    pf::InstanceLock::Outcome outcome;
    std::string error;
    EXPECT_FALSE(pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error));
    EXPECT_EQ(outcome, pf::InstanceLock::Outcome::failed);
    EXPECT_NE(error.find("cannot lock \"" + dir.string() + "\" (" + std::strerror(e) + ") nor \"" +
                         (dir / pf::InstanceLock::kFile).string() + "\""),
              std::string::npos)
        << error;
  }
}

// A directory that may be written and searched but not read (mode 0300) can
// be opened only to reach its files, not to be locked itself: its lock file
// keeps a second game out. Run as a user the mode binds.
TEST(InstanceLock, ADirectoryThatMayNotBeReadStillTakesOneGame) {
  const fs::path dir =
      unprivileged::directory("write_only", fs::perms::owner_write | fs::perms::owner_exec);
  ASSERT_FALSE(dir.empty()) << "cannot hand the directory to an unprivileged user";
  ASSERT_TRUE(unprivileged::cannot_list(dir))
      << "the mode does not keep the test's user from reading";
  const int status = unprivileged::run([&] {
    std::unique_ptr<pf::InstanceLock> first, second, third;
    pf::InstanceLock::Outcome outcome;
    std::string error;
    first = pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error);
    if (outcome != pf::InstanceLock::Outcome::held) return 10;
    second = pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error);
    if (outcome != pf::InstanceLock::Outcome::in_use) return 11;
    first.reset();
    third = pf::InstanceLock::acquire(pf::DataDir::open(dir), outcome, error);
    if (outcome != pf::InstanceLock::Outcome::held) return 12;
    return 0;
  });
  EXPECT_NE(status, unprivileged::kCannotDrop) << "could not run as an unprivileged user";
  EXPECT_EQ(status, 0)
      << "10: the first game got no lock, 11: a second got in, 12: none after the first";
  unprivileged::remove(dir);
}
