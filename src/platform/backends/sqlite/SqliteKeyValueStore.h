// The key-value store kept in an SQLite file.
//
// File format (version 1):
//   PRAGMA application_id = 0x4D4A4B56 ("MJKV"), PRAGMA user_version = 1
//   CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,
//                         type INTEGER NOT NULL,   -- 1 int, 2 float, 3 string
//                         value NOT NULL)          -- INTEGER, REAL or TEXT to match
//     WITHOUT ROWID
// Compatibility: a file of a newer version is left untouched and the game runs on defaults in
// memory (it cannot know what the newer fields mean). Only a file that is provably not a store of
// ours (not a database, another application id, a failed integrity check, an `entries` table of
// another shape) is moved aside next to the original as "<name>.unreadable-<time>" and a fresh
// store is started. A file that is merely unavailable now (held by another program past the
// wait, unreadable for its permissions, on a full disk or an input/output error) is never moved:
// it is left exactly as it is and the run keeps its settings in memory. A store that can be read
// but not written (read-only, full) is read, and the writes stay in memory. A `progress.sqlite`
// that is not a regular file (a symbolic link, a folder) is not followed or touched at all.
//
// Values the game cannot hold as they are (ints beyond 32 bits, floats beyond float range, a
// value whose storage class does not match its type) read clamped or as absent, with a log line;
// the file keeps them until the game writes the key, which the log also reports. A float that is
// not a number is not written (SQLite would store NULL, which the table refuses).
#pragma once

#include <chrono>
#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  static constexpr int kApplicationId = 0x4D4A4B56;
  static constexpr int kFormatVersion = 1;
  // How long a file that another program holds locked is waited on, when opening and on a flush.
  static constexpr int kDefaultBusyWaitMilliseconds = 5000;

  explicit SqliteKeyValueStore(std::string path, int busyWaitMilliseconds = kDefaultBusyWaitMilliseconds);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool isPersistent() const override { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 protected:
  bool persist(const Changes& changes) override;

 private:
  // What opening found: a store to use, a file to move aside, one to leave alone.
  enum class Verdict { Usable, NotOurs, Newer, Unavailable };
  Verdict open(std::string& why);
  Verdict openExisting(std::string& why);
  Verdict createNew(bool fileIsNew, std::string& why);
  Verdict checkSchema(std::string& why);
  Verdict readAll(std::string& why);
  bool moveAside(const std::string& why);
  void closeDb();
  // SQLite's busy handler: waits in short steps until busyDeadline_, so that every statement of
  // an opening (or of a flush) shares one wait instead of each waiting the whole time.
  static int onBusy(void* self, int attempts);
  void waitOnBusy();

  std::string path_;
  // The file SQLite opens: path_ with its folders resolved. SQLite's no-follow flag refuses a
  // link anywhere in the path, and a linked data folder (or a parent of it) is a player's right;
  // only the file itself must not be a link.
  std::string openPath_;
  int busyWaitMilliseconds_;
  std::chrono::steady_clock::time_point busyDeadline_;
  bool toldOfWait_ = false;
  sqlite3* db_ = nullptr;
  bool loggedWriteFailure_ = false;
};

}  // namespace engine
