// The key-value store: typed reads with defaults, durable flushes, and files it cannot trust.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/backends/sqlite/SqliteKeyValueStore.h"
#include "platform/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class KeyValueStoreTest : public ::testing::Test {
 protected:
  KeyValueStoreTest() {
    dir_ = fs::temp_directory_path() / ("kvtest-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Log::setStandardError(false);
  }
  ~KeyValueStoreTest() override {
    Log::setStandardError(true);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string path() const { return (dir_ / "store.sqlite").string(); }
  fs::path dir_;
};
}  // namespace

TEST_F(KeyValueStoreTest, ReadsGiveTheCallersDefaultWhenAbsentOrOfAnotherType) {
  MemoryKeyValueStore s;
  s.setInt("level3wins", 2);
  s.setFloat("soundVolume", 0.25f);
  s.setString("soundIsOn", "false");
  EXPECT_EQ(s.getInt("level3wins", 0), 2);
  EXPECT_EQ(s.getInt("level4wins", -1), -1);
  EXPECT_EQ(s.getFloat("level3wins", 9.5f), 9.5f) << "an int is not read as a float";
  EXPECT_EQ(s.getInt("soundVolume", 7), 7);
  EXPECT_EQ(s.getString("soundVolume", "x"), "x");
  EXPECT_EQ(s.getString("soundIsOn", "true"), "false");
  EXPECT_TRUE(s.hasKey("soundVolume"));
  s.deleteKey("soundVolume");
  EXPECT_FALSE(s.hasKey("soundVolume"));
  s.deleteAll();
  EXPECT_FALSE(s.hasKey("level3wins"));
  EXPECT_EQ(s.getString("soundIsOn", "true"), "true");
}

TEST_F(KeyValueStoreTest, WritesSurviveAFlushAndAReopenButUnflushedOnesDoNot) {
  {
    SqliteKeyValueStore s(path());
    ASSERT_TRUE(s.isPersistent());
    s.setInt("level3bestTime", 95000);
    s.setFloat("musicVolume", 0.5f);
    s.setString("tileSpriteSetButtonName", "TileSetButton2");
    s.setInt("gone", 1);
    ASSERT_TRUE(s.flush());
    s.deleteKey("gone");
    s.setInt("notFlushed", 5);
    ASSERT_TRUE(s.flush());
    s.setInt("lost", 1);  // never flushed
  }
  SqliteKeyValueStore s(path());
  EXPECT_EQ(s.getInt("level3bestTime", 0), 95000);
  EXPECT_FLOAT_EQ(s.getFloat("musicVolume", 0), 0.5f);
  EXPECT_EQ(s.getString("tileSpriteSetButtonName"), "TileSetButton2");
  EXPECT_FALSE(s.hasKey("gone"));
  EXPECT_EQ(s.getInt("notFlushed", 0), 5);
  EXPECT_FALSE(s.hasKey("lost"));
  // deleteAll reaches the file too
  s.deleteAll();
  s.setInt("fresh", 1);
  ASSERT_TRUE(s.flush());
  SqliteKeyValueStore again(path());
  EXPECT_EQ(again.entries().size(), 1u);
}

TEST_F(KeyValueStoreTest, AFileThatIsNotAReadableStoreIsMovedAsideAndTheGameStartsWithDefaults) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"garbage bytes", [](const std::string& p) { std::ofstream(p) << "this is not a database at all, sorry"; }},
      {"another program's database",
       [](const std::string& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a truncated store",
       [](const std::string& p) {
         {
           SqliteKeyValueStore s(p);
           for (int i = 0; i < 500; ++i) s.setString("key" + std::to_string(i), std::string(100, 'x'));
           s.flush();
         }
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path());
    Log::Capture log;
    SqliteKeyValueStore s(path());
    EXPECT_TRUE(s.isPersistent());
    EXPECT_TRUE(s.entries().empty());
    EXPECT_TRUE(log.contains("moved it to"));
    size_t asides = 0;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) ++asides;
    EXPECT_EQ(asides, 1u) << "the old file is kept for the player, not deleted";
    s.setInt("level1wins", 1);
    EXPECT_TRUE(s.flush());
  }
}

TEST_F(KeyValueStoreTest, AFileOfANewerVersionIsLeftAloneAndTheRunKeepsItsSettingsInMemory) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("x", 1);
    s.flush();
  }
  sqlite3* db = nullptr;
  sqlite3_open(path().c_str(), &db);
  sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  auto before = fs::file_size(path());
  Log::Capture log;
  SqliteKeyValueStore s(path());
  EXPECT_FALSE(s.isPersistent());
  EXPECT_TRUE(log.contains("newer version"));
  s.setInt("y", 2);
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(fs::file_size(path()), before);
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeWrittenKeepsWorkingInMemoryAndSaysWhy) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 3);
    s.flush();
  }
  fs::permissions(path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
  // Root may write anything, so the check runs as an unprivileged user in a child process.
  auto check = [&]() -> std::string {
    Log::Capture log;
    SqliteKeyValueStore s(path());
    if (s.getInt("level1wins", 0) != 3) return "a read-only store should still load";
    s.setInt("level1wins", 4);
    if (s.flush()) return "flush should report the failure";
    if (s.getInt("level1wins", 0) != 4) return "the write should stay in memory";
    if (!log.contains("cannot write")) return "the log should say why";
    return {};
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(check(), "");
    return;
  }
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    std::string why = check();
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    ::_exit(why.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}
