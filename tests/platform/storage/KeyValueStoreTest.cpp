// The key-value store: typed reads with defaults, durable flushes, and files it cannot trust.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "platform/backends/sqlite/SqliteKeyValueStore.h"
#include "platform/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Gives each test a folder of its own, holding the store at path() and any file the store moves
// aside, and removes it afterwards. asides() tells a test whether the store judged its file
// damaged.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  KeyValueStoreTest() {
    // The process id keeps test programs running at the same time apart, and the test's name keeps
    // the tests of one process apart.
    dir_ = fs::temp_directory_path() / ("kvtest-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Log::setStandardError(false);
  }
  ~KeyValueStoreTest() override {
    Log::setStandardError(true);
    // A test may take the write permission off the folder, and its entries could not be removed
    // then, so the owner's rights come back first.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string path() const { return (dir_ / "store.sqlite").string(); }
  // Looks only at the folder itself, not below it, and counts each entry with ".unreadable-"
  // anywhere in its name.
  size_t asides() const {
    size_t n = 0;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) ++n;
    return n;
  }
  fs::path dir_;
};

// Runs SQL on a file the way another program would (the sqlite3 client, a backup tool).
void sql(const std::string& path, const std::string& statements) {
  sqlite3* db = nullptr;
  // An ASSERT here ends only this helper; the test that called it carries on with its next line,
  // though it is marked as failed.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // Freeing a null message does nothing, so the success path needs no check.
  sqlite3_free(err);
  sqlite3_close(db);
}

// The stored value of a key as SQL would write it ("67", "'text'"), or "absent".
std::string stored(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::string out = "absent";
  // Opened read-only, so that looking never creates a file. A missing file fails to open and reads
  // as "absent", like a missing row.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // quote() gives text even for NULL, namely "NULL", so a row with an empty value is told apart
    // from "absent" and the column pointer below can be turned into a string.
    sqlite3_prepare_v2(db, "SELECT quote(value) FROM entries WHERE key = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  // SQLite usually hands out a handle even when opening fails, so the close stands outside the
  // branch.
  sqlite3_close(db);
  return out;
}

// Gives an empty string for a file that does not exist, so a comparison of before and after also
// works where there was no file to begin with.
std::string bytesOf(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Runs a check that needs file permissions to hold: as root, in a child process of an
// unprivileged user. Returns the check's complaint, empty when it passed.
std::string asUnprivilegedUser(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  // fork copies whatever still sits in the stdio buffers; flushing first leaves the child nothing
  // of the parent's to print a second time.
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. Exit code 2 tells a failed switch from a failed check, which gives 1.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    std::string why = check();
    // Only the exit status travels back to the parent, so the reason is printed here. Leaving
    // through _exit skips destructors, so the child does not remove the fixture's folder while the
    // parent still needs it.
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    ::_exit(why.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // WEXITSTATUS means something only after a normal exit, hence the order; a child killed by a
  // signal counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the child's check failed (see its message above)";
}

// A disk with no room left: every write through SQLite fails as a full disk's does, until the
// test makes room. Installed as the default file system for as long as it lives.
class FullDisk {
 public:
  FullDisk() {
    // The default must be looked up before this one is registered in its place, as the destructor
    // hands the role back to it.
    real_ = sqlite3_vfs_find(nullptr);
    // Starts as a full copy, so everything but opening works as the real file system does,
    // including the size SQLite reserves for each file object.
    vfs_ = *real_;
    vfs_.zName = "full-disk";
    vfs_.xOpen = &FullDisk::open;
    sqlite3_vfs_register(&vfs_, 1);
    // The flag is shared by all instances, so one that was given room earlier must not leave this
    // one with a disk that is not full.
    full_ = true;
  }
  ~FullDisk() {
    // SQLite keeps the address of vfs_, so it has to be taken off the list before the object goes.
    // Stores opened on it should be closed by then.
    sqlite3_vfs_unregister(&vfs_);
    // Registering a file system that is already known, with 1 as the second argument, just makes
    // it the default again.
    sqlite3_vfs_register(real_, 1);
  }
  // Works on files that are already open, since write() looks at the flag on every call.
  void makeRoom() { full_ = false; }

 private:
  // The real file with its write replaced; the file object stays the real one's. The database
  // and its journal have different methods (the journal takes no locks), so each keeps its own.
  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    int rc = real_->xOpen(real_, name, file, flags, outFlags);
    // A failed open may leave no methods to replace.
    if (rc == SQLITE_OK && file->pMethods) {
      // Each method table is copied once, under the address of the real one, and later opens share
      // the copy. With a database and its journal the map holds two entries. Map nodes do not move
      // when others are added, so the pointers given to open files stay valid.
      auto [it, added] = shims_.try_emplace(file->pMethods, *file->pMethods);
      if (added) it->second.xWrite = &FullDisk::write;
      file->pMethods = &it->second;
    }
    return rc;
  }
  static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Refuses before anything is written, so the file keeps its bytes.
    if (full_) return SQLITE_FULL;
    // The file now carries the address of the copy only, so the real table is found by searching
    // for the entry whose copy it is.
    for (const auto& [real, shim] : shims_)
      if (&shim == file->pMethods) return real->xWrite(file, data, amount, offset);
    return SQLITE_IOERR_WRITE;
  }
  static inline sqlite3_vfs* real_ = nullptr;
  // Static because SQLite calls open and write as plain functions with no FullDisk to work on.
  static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> shims_;
  static inline bool full_ = true;
  sqlite3_vfs vfs_{};
};
}  // namespace

// A value is given back only under the type it was set with; there is no conversion between int,
// float and string, and a mismatch counts as absent. The text "false" is an ordinary string here.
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

// The first store flushes twice and then goes out of scope with one change pending; the second
// reads what reached the file.
TEST_F(KeyValueStoreTest, WritesSurviveAFlushAndAReopenButUnflushedOnesDoNot) {
  {
    SqliteKeyValueStore s(path());
    ASSERT_TRUE(s.isPersistent());
    s.setInt("level3bestTime", 95000);
    s.setFloat("musicVolume", 0.5f);
    s.setString("tileSpriteSetButtonName", "TileSetButton2");
    s.setInt("gone", 1);
    ASSERT_TRUE(s.flush());
    // The key is already in the file from the first flush, so the second flush has to remove its
    // row, not just forget a pending write.
    s.deleteKey("gone");
    s.setInt("notFlushed", 5);
    ASSERT_TRUE(s.flush());
    // Shows that the destructor does not flush: only an explicit flush makes a change durable.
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
  // Read through a third store, so the count comes from the file: the old rows are gone and only
  // "fresh" is left.
  EXPECT_EQ(again.entries().size(), 1u);
}

// Each case puts a different kind of bad file at the store's path. The store must move it aside,
// start empty in its place and still be able to save.
TEST_F(KeyValueStoreTest, AFileThatIsNotAReadableStoreIsMovedAsideAndTheGameStartsWithDefaults) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"garbage bytes", [](const std::string& p) { std::ofstream(p) << "this is not a database at all, sorry"; }},
      {"another program's database",
       [](const std::string& p) {
         // A sound SQLite file, but with neither the application id nor the table of a store.
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a truncated store",
       [](const std::string& p) {
         {
           SqliteKeyValueStore s(p);
           // 500 values of 100 characters are at least 50,000 bytes, so the file spans many pages
           // and the cut below loses real content.
           for (int i = 0; i < 500; ++i) s.setString("key" + std::to_string(i), std::string(100, 'x'));
           s.flush();
         }
         // The inner scope has closed the store by now, so the cut falls on a finished file.
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"our application id on an entries table without its primary key",
       [](const std::string& p) {
         // The id and the version both fit, so only a look at the table's structure can turn this
         // file down.
         sql(p,
             "PRAGMA application_id = 1296714582; PRAGMA user_version = 1;"
             " CREATE TABLE entries (key TEXT, type INTEGER, value); INSERT INTO entries VALUES ('level1wins', 1, 3);");
       }},
      {"our application id without an entries table",
       [](const std::string& p) { sql(p, "PRAGMA application_id = 1296714582; CREATE TABLE t(x);"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so that the count of one moved file below belongs to this case
    // alone.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path());
    // Starts after the bad file was made, so it holds only what the opening logs.
    Log::Capture log;
    SqliteKeyValueStore s(path());
    EXPECT_TRUE(s.isPersistent());
    EXPECT_TRUE(s.entries().empty());
    EXPECT_TRUE(log.contains("moved it to"));
    size_t asides = 0;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) ++asides;
    EXPECT_EQ(asides, 1u) << "the old file is kept for the player, not deleted";
    // The replacement has to be a working store, not merely an empty one.
    s.setInt("level1wins", 1);
    EXPECT_TRUE(s.flush());
  }
}

// A higher user_version marks a file that is sound but not for this program to change, so it is
// neither moved aside nor written, unlike a damaged one.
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
  // With no file in use there is nothing that could fail to be written, so the flush reports
  // success.
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(fs::file_size(path()), before);
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeWrittenKeepsWorkingInMemoryAndSaysWhy) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 3);
    s.flush();
  }
  // Both the file and its folder lose their write permission: the file so that it cannot be
  // changed, the folder so that no journal can be created beside it.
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
    // A failed flush must not roll the value back to the 3 in the file.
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
    // Group before user, as the right to change the group is lost with the user id.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    std::string why = check();
    // The child ends with _exit, so the fixture's destructor does not run there and the folder
    // stays for the parent.
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    ::_exit(why.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

// A store compares each key with the value it read, so a change made in the file by someone else
// survives a flush that did not alter that key.
TEST_F(KeyValueStoreTest, AFlushWritesOnlyTheKeysThatChangedSinceTheyWereRead) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 3);
    s.setInt("level1bestTime", 90000);
    ASSERT_TRUE(s.flush());
  }
  SqliteKeyValueStore s(path());
  // Meanwhile someone else records a win in the file.
  sql(path(), "UPDATE entries SET value = 4 WHERE key = 'level1wins'");
  s.setInt("level1wins", 3);  // set again to the value it was read with
  s.setInt("level1bestTime", 80000);
  s.setString("tileSpriteSetButtonName", "TileSetButton2");
  ASSERT_TRUE(s.flush());
  // 3 was read and 3 was set, so nothing is written and the other program's 4 stands.
  EXPECT_EQ(stored(path(), "level1wins"), "4") << "an unchanged key is not written back";
  EXPECT_EQ(stored(path(), "level1bestTime"), "80000");
  EXPECT_EQ(stored(path(), "tileSpriteSetButtonName"), "'TileSetButton2'");

  // A flush with nothing new does not even open a transaction: it passes while another
  // program holds the file for writing.
  SqliteKeyValueStore quick(path(), 50);
  // The same 80000 that this store has just read, so there is no change to write.
  quick.setInt("level1bestTime", 80000);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
  // Taken after quick has opened and loaded, so the lock can only affect its flushes.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(quick.flush());
  // Differs from the 80000 it read, so this flush needs the file; it gives up after the wait of 50
  // milliseconds set above.
  quick.setInt("level1bestTime", 70000);
  EXPECT_FALSE(quick.flush()) << "a real change waits for the file and then reports that it could not write";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // No second setInt is needed: the failed flush left the change pending.
  EXPECT_TRUE(quick.flush()) << "the change was kept for the next flush";
  EXPECT_EQ(stored(path(), "level1bestTime"), "70000");
}

// A locked file says nothing about damage, so it must never be moved aside. Either the lock goes
// within the wait and the store opens, or the run plays in memory.
TEST_F(KeyValueStoreTest, AStoreHeldByAnotherProgramIsWaitedOnAndOtherwiseLeftExactlyAsItWas) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 67);
    ASSERT_TRUE(s.flush());
  }
  const std::string before = bytesOf(path());
  struct Case {
    const char* what;
    int holdMilliseconds;  // how long the other program keeps the file; -1: past the wait
    bool usable;
  };
  for (const Case c : {Case{"a short hold is waited out", 300, true}, Case{"a hold past the wait", -1, false}}) {
    SCOPED_TRACE(c.what);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps even readers out, so the store cannot load until it ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release;
    if (c.holdMilliseconds >= 0)
      release = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMilliseconds));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
      });
    {
      Log::Capture log;
      // 5000 leaves ample time beyond the hold of 300; 400 runs out, because in that case nothing
      // releases the file before the store gives up.
      const int wait = c.holdMilliseconds >= 0 ? 5000 : 400;
      const auto start = std::chrono::steady_clock::now();
      SqliteKeyValueStore s(path(), wait);
      const auto waited = std::chrono::steady_clock::now() - start;
      // The thread works on the connection `other`, so it must be finished before this thread uses
      // that again. Without a hold time no thread was started and there is nothing to join.
      if (release.joinable()) release.join();
      // One wait in all, not one per statement of the opening (which gave twice the time).
      if (!c.usable) {
        // For a wait of 400 the limit is 600, which a second full wait, 800 in all, would exceed.
        EXPECT_LT(waited, std::chrono::milliseconds(wait * 3 / 2));
      }
      EXPECT_EQ(s.isPersistent(), c.usable);
      EXPECT_EQ(s.getInt("level1wins", 0), c.usable ? 67 : 0);
      if (!c.usable) {
        EXPECT_TRUE(log.contains("cannot use")) << "the log says why the run plays in memory";
        EXPECT_TRUE(log.contains("locked"));
        EXPECT_FALSE(log.contains("moved it to"));
        // The run's own progress stays in memory and never reaches the file.
        s.setInt("level1wins", 1);
        EXPECT_TRUE(s.flush());
      }
    }
    // Ends the hold that outlasted the wait. After the short one the thread has already committed,
    // so this fails harmlessly and its result is ignored.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(asides(), 0u);
    // Holds for the usable case too: opening and reading alone change no byte.
    EXPECT_EQ(bytesOf(path()), before);
  }
}

TEST_F(KeyValueStoreTest, AStoreTheGameMayNotReadIsLeftWhereItIs) {
  {
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 67);
    ASSERT_TRUE(s.flush());
  }
  fs::permissions(path(), fs::perms::none, fs::perm_options::replace);
  // The folder stays writable for everyone, so the store could rename the file. That none is moved
  // aside is then its choice and not the system's refusal.
  fs::permissions(dir_, fs::perms::all, fs::perm_options::replace);
  EXPECT_EQ(asUnprivilegedUser([&]() -> std::string {
              Log::Capture log;
              SqliteKeyValueStore s(path());
              if (s.isPersistent()) return "an unreadable file should not be used";
              if (!log.contains("cannot use")) return "the log should say why";
              s.setInt("level1wins", 1);
              s.flush();
              return {};
            }),
            "");
  // Gives reading back so that stored() can look inside; otherwise it would answer "absent".
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  EXPECT_EQ(asides(), 0u) << "a file that may not be read now is not proven damaged";
  // The 1 set in the check stayed in memory.
  EXPECT_EQ(stored(path(), "level1wins"), "67");
}

TEST_F(KeyValueStoreTest, ANewStoreOnAFullDiskLeavesNoFileBehindAndAFullStoreKeepsItsChangesUntilThereIsRoom) {
  {
    FullDisk disk;
    // The second start would trip over anything the first had left, such as an empty file taken
    // for a damaged store.
    for (int start = 0; start < 2; ++start) {
      Log::Capture log;
      SqliteKeyValueStore s(path());
      EXPECT_FALSE(s.isPersistent());
      EXPECT_TRUE(log.contains("full")) << "the log says the disk is full: " << ::testing::PrintToString(log.lines());
      s.setInt("level1wins", 1);
      EXPECT_TRUE(s.flush());
    }
    EXPECT_TRUE(fs::is_empty(dir_)) << "no empty store and no moved-aside file after two starts";
  }
  {
    // The full disk went with its scope, so this store is created on the real file system.
    SqliteKeyValueStore s(path());
    s.setInt("level1wins", 67);
    ASSERT_TRUE(s.flush());
  }
  const std::string before = bytesOf(path());
  FullDisk disk;
  Log::Capture log;
  SqliteKeyValueStore s(path());
  EXPECT_EQ(s.getInt("level1wins", 0), 67) << "a full disk can still be read";
  s.setInt("level1wins", 68);
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(log.contains("cannot write"));
  // A flush that fails midway must leave the old contents whole.
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_EQ(asides(), 0u);
  disk.makeRoom();
  // The same store, with no new setInt: the 68 was still pending.
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(stored(path(), "level1wins"), "68");
}

TEST_F(KeyValueStoreTest, TwoMovesAsideInOneSecondKeepBothFiles) {
  for (const char* text : {"first garbage", "second garbage", "third garbage"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store opens. From the second round on it overwrites the new store that the round before
    // made.
    std::ofstream(path()) << text;
    SqliteKeyValueStore s(path());
    EXPECT_TRUE(s.isPersistent());
  }
  // Compares contents, not names: had one moved file replaced another, its text would be missing
  // from the set.
  std::set<std::string> kept;
  for (auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string().find(".unreadable-") != std::string::npos) kept.insert(bytesOf(e.path()));
  EXPECT_EQ(kept, (std::set<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(KeyValueStoreTest, AProgressFileThatIsNotARegularFileOfTheFolderIsNeitherFollowedNorTouched) {
  // Lies below the test folder so that the cleanup takes it along, but it is not the folder that
  // holds path(), and that is what counts as outside.
  const fs::path elsewhere = dir_ / "elsewhere";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a link to a store outside the folder",
       [&] {
         // A valid store with a real value, so only the link itself can be the reason to refuse
         // it.
         SqliteKeyValueStore outside((elsewhere / "other.sqlite").string());
         outside.setInt("level1wins", 5);
         outside.flush();
         fs::create_symlink(elsewhere / "other.sqlite", path());
       }},
      {"a link to nothing", [&] { fs::create_symlink(elsewhere / "missing.sqlite", path()); }},
      {"a folder", [&] { fs::create_directories(path()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(elsewhere);
    c.make();
    // Empty in the last two cases, where no such file exists; the comparison below then shows that
    // none was created.
    const std::string outsideBefore = bytesOf((elsewhere / "other.sqlite").string());
    // symlink_status looks at the link itself and does not follow it, so a link replaced by a
    // regular file would show up.
    const auto kind = fs::symlink_status(path()).type();
    {
      Log::Capture log;
      SqliteKeyValueStore s(path());
      EXPECT_FALSE(s.isPersistent());
      EXPECT_TRUE(log.contains("not a regular file of the data folder"));
      EXPECT_EQ(s.getInt("level1wins", 0), 0) << "nothing is read through the link";
      s.setInt("level1wins", 9);
      EXPECT_TRUE(s.flush());
    }
    EXPECT_EQ(fs::symlink_status(path()).type(), kind);
    EXPECT_EQ(bytesOf((elsewhere / "other.sqlite").string()), outsideBefore);
    EXPECT_FALSE(fs::exists(elsewhere / "missing.sqlite")) << "a dangling link's target is not created";
    EXPECT_EQ(asides(), 0u);
  }
}

TEST_F(KeyValueStoreTest, AStoreIsOpenedThroughLinkedFoldersOfItsPath) {
  // ~/.local/share/mahjong (or a folder above it) may well be a link to another disk; only the
  // store file itself must not be one.
  const fs::path real = dir_ / "real" / "share";
  struct Case {
    const char* what;
    fs::path link;    // made a link to `real`
    fs::path folder;  // the data folder as the game is given it
  };
  const Case cases[] = {
      {"the data folder is a link", dir_ / "mahjong-link", dir_ / "mahjong-link"},
      {"a folder above it is a link", dir_ / "share-link", dir_ / "share-link" / "mahjong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    // When the link is the data folder itself, its target is enough; when the link is above it,
    // the target needs the subfolder "mahjong", so that share-link/mahjong leads to
    // real/share/mahjong.
    fs::create_directories(c.folder == c.link ? real : real / "mahjong");
    fs::create_symlink(real, c.link);
    const std::string file = (c.folder / "progress.sqlite").string();
    {
      Log::Capture log;
      SqliteKeyValueStore created(file);
      EXPECT_TRUE(created.isPersistent()) << (log.lines().empty() ? "" : log.lines().back());
      created.setInt("level1wins", 3);
      EXPECT_TRUE(created.flush());
    }
    Log::Capture log;
    SqliteKeyValueStore reopened(file);
    EXPECT_TRUE(reopened.isPersistent());
    EXPECT_EQ(reopened.getInt("level1wins", 0), 3) << "the progress survives the next launch";
    // The message is built only when the check fails, and then at least one line was logged, so
    // front() has something to give.
    EXPECT_FALSE(log.contains("KeyValueStore")) << log.lines().front();
    // The link is still a link and was not replaced by a folder of the same name.
    EXPECT_TRUE(fs::is_symlink(c.link));
  }
}

// Rows are written by SQL in ways the store itself would not write them. Numbers out of range read
// as the nearest limit, and values of a wrong or unknown type read as absent; the file keeps the
// original until that key really changes.
TEST_F(KeyValueStoreTest, ValuesTheGameCannotHoldReadClampedOrAbsentAndAreReplacedOnlyWithALogLine) {
  {
    SqliteKeyValueStore s(path());
    // Flushing one key first creates the table that the inserted rows need.
    s.setInt("other", 1);
    ASSERT_TRUE(s.flush());
  }
  struct Case {
    const char* key;
    const char* row;  // type, value as SQL
    int readsAsInt;   // getInt(key, -1)
    float readsAsFloat;
  };
  // A getter of the other type gives the default of -1, as does type 7. level3wins holds exactly
  // INT_MAX, so it fits and is the one row without a log line.
  const Case cases[] = {
      {"level1wins", "1, 1099511627776", INT_MAX, -1},  // 2^40 was cut to 0 and then written over
      {"level2wins", "1, -1099511627776", INT_MIN, -1},
      {"level3wins", "1, 2147483647", INT_MAX, -1},
      {"level4wins", "1, 'abc'", -1, -1},  // text under the int type
      {"soundVolume", "2, 1e300", -1, FLT_MAX},
      {"musicVolume", "2, 'loud'", -1, -1},
      {"futureKey", "7, 1", -1, -1},
  };
  std::string rows;
  // The first row becomes INSERT INTO entries VALUES ('level1wins', 1, 1099511627776);
  for (const Case& c : cases) rows += std::string("INSERT INTO entries VALUES ('") + c.key + "', " + c.row + ");";
  sql(path(), rows);
  {
    Log::Capture log;
    SqliteKeyValueStore s(path());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_EQ(s.getInt(c.key, -1), c.readsAsInt);
      EXPECT_EQ(s.getFloat(c.key, -1), c.readsAsFloat);
      EXPECT_EQ(log.contains(std::string("KeyValueStore: ") + c.key + " holds"), c.key != std::string("level3wins"));
    }
    // Writing other keys, or a key's own clamped value, leaves them as they are on file.
    s.setInt("other", 2);
    // INT_MAX is what this key was read as, so it counts as unchanged and the flush leaves the
    // larger number alone.
    s.setInt("level1wins", INT_MAX);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(stored(path(), "level1wins"), "1099511627776");
    EXPECT_EQ(stored(path(), "level4wins"), "'abc'");
    // Drops the lines from loading, so the checks below see only what the replacing flush logs.
    log.clear();
    s.setInt("level1wins", 7);
    // This key read as absent, so any value is a change and replaces the text.
    s.setInt("level4wins", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(log.contains("KeyValueStore: level1wins held 1099511627776, which the game could not keep; now 7"));
    EXPECT_TRUE(log.contains("KeyValueStore: level4wins held 'abc'"));
  }
  EXPECT_EQ(stored(path(), "level1wins"), "7");
  EXPECT_EQ(stored(path(), "level4wins"), "1");
  // Never set in this run, so its out-of-range number outlives both flushes.
  EXPECT_EQ(stored(path(), "level2wins"), "-1099511627776");
}

TEST_F(KeyValueStoreTest, AFloatThatIsNotANumberDoesNotHoldBackTheRestOfAFlush) {
  SqliteKeyValueStore s(path());
  s.setFloat("soundVolume", 0.5f);
  ASSERT_TRUE(s.flush());
  Log::Capture log;
  // NaN can be set but not saved: the flush leaves this key out, logs it and still succeeds for
  // the others.
  s.setFloat("soundVolume", std::numeric_limits<float>::quiet_NaN());  // SQLite would store it as NULL
  s.setInt("level1wins", 1);
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(stored(path(), "level1wins"), "1") << "the win is saved";
  EXPECT_EQ(stored(path(), "soundVolume"), "0.5") << "the file keeps the last number";
  EXPECT_TRUE(log.contains("soundVolume is not a number"));
}
