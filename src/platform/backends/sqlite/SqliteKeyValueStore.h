// The key-value store kept in an SQLite file.
//
// File format (version 1):
//   PRAGMA application_id = 0x4D4A4B56 ("MJKV"), PRAGMA user_version = 1
//   CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,
//                         type INTEGER NOT NULL,   -- 1 int, 2 float, 3 string
//                         value NOT NULL)          -- INTEGER, REAL or TEXT to match
// Compatibility: a file of a newer version is left untouched and the game runs on defaults in
// memory (it cannot know what the newer fields mean); a file that is not a readable store of
// ours (corrupt, truncated, another program's database) is moved aside next to the original as
// "<name>.unreadable-<time>" and a fresh store is started.
#pragma once

#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  static constexpr int kApplicationId = 0x4D4A4B56;
  static constexpr int kFormatVersion = 1;

  explicit SqliteKeyValueStore(std::string path);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool isPersistent() const override { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 protected:
  bool persist(const Changes& changes) override;

 private:
  // Opens or creates the file; returns false with `why` set when it is not usable as ours.
  bool openFile(std::string& why, bool& fileIsNewer);
  bool readAll(std::string& why);
  void moveAside(const std::string& why);
  void closeDb();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool loggedWriteFailure_ = false;
};

}  // namespace engine
