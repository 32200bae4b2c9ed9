// One game per data directory: the lock file's advisory lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/instance_lock.h"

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
  lock = pf::InstanceLock::acquire(dir, outcome, error);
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
    auto lock = pf::InstanceLock::acquire(dir, outcome, error);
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
