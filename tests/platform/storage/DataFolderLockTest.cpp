// The data-folder lock: one running game per folder, given back however the holder ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/storage/DataFolderLock.h"

using engine::DataFolderLock;
namespace fs = std::filesystem;

namespace {
class DataFolderLockTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep test programs running side by side out of each other's
  // folders. A leftover folder of the same name is cleared first.
  DataFolderLockTest() {
    dir_ = fs::temp_directory_path() / ("locktest-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~DataFolderLockTest() override { fs::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }
  fs::path dir_;
};
}  // namespace

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedWithTheFirstsProcessUntilTheFirstLetsGo) {
  DataFolderLock first = DataFolderLock::acquire(dir());
  ASSERT_EQ(first.state(), DataFolderLock::State::Held) << first.why();
  // Refused even within one process. A lock owned by the process as a whole, such as a POSIX fcntl
  // record lock, would be granted a second time here.
  DataFolderLock second = DataFolderLock::acquire(dir());
  EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
  EXPECT_EQ(second.holder(), "process " + std::to_string(::getpid()));
  // Another process is refused the same way.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child leaves by _exit so that no destructor runs in it: the fixture's would delete the
  // folder the parent is still using.
  if (pid == 0) ::_exit(DataFolderLock::acquire(dir()).state() == DataFolderLock::State::HeldElsewhere ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child process should find the folder held";

  // From here on only moved may let the folder go; first is still alive but holds nothing.
  DataFolderLock moved = std::move(first);
  EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::HeldElsewhere) << "a move keeps the lock";
  moved.release();
  EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, AHolderThatIsKilledLeavesTheFolderFree) {
  // The pipe orders the two processes: the parent's read blocks until the child has tried for the
  // lock and reported y or n.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    DataFolderLock held = DataFolderLock::acquire(dir());
    const char c = held.state() == DataFolderLock::State::Held ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    // Keeps held in scope for good, so that only the kill can end the holder and no destructor
    // gives the lock back.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::HeldElsewhere);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // Asked only after waitpid: a signal takes effect in its own time, but once the child is reaped
  // its files are closed and their locks gone.
  EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::Held) << "no stale lock after kill -9";
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(DataFolderLockTest, ALinkOrAFolderNamedLikeTheLockFileIsNotFollowedAndTheFolderStaysToOneCopy) {
  const fs::path target = dir_ / "precious.txt";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a link to a file", [&] { fs::create_symlink(target, dir_ / DataFolderLock::kFileName); }},
      {"a link to nothing", [&] { fs::create_symlink(dir_ / "missing", dir_ / DataFolderLock::kFileName); }},
      {"a folder", [&] { fs::create_directory(dir_ / DataFolderLock::kFileName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Clearing the folder took the target with it, so each case writes it anew. The temporary
    // stream closes at the end of the statement, so the text is on file before the lock is tried.
    std::ofstream(target) << "keep me";
    c.make();
    DataFolderLock first = DataFolderLock::acquire(dir());
    EXPECT_EQ(first.state(), DataFolderLock::State::Held) << first.why();
    EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::HeldElsewhere)
        << "a second copy is still kept out";
    // Had the lock file been opened for writing through the link, the text would have been cut off
    // or overwritten.
    std::ifstream in(target);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_FALSE(fs::exists(dir_ / "missing")) << "a dangling link's target is not created";
    // Let go before the next case clears the folder, and to show that an odd entry under the
    // lock's name does not keep it from being taken again.
    first.release();
    EXPECT_EQ(DataFolderLock::acquire(dir()).state(), DataFolderLock::State::Held);
  }
}
