// SQLite file behind the key-value store: one transaction per flush, nothing half-written.
#include "platform/backends/sqlite/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {
bool exec(sqlite3* db, const char* sql, std::string* why = nullptr) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    if (why) *why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return false;
  }
  return true;
}

bool pragmaInt(sqlite3* db, const char* sql, int& out, std::string& why) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  bool ok = sqlite3_step(st) == SQLITE_ROW;
  if (ok)
    out = sqlite3_column_int(st, 0);
  else
    why = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  return ok;
}

std::string timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

std::unique_ptr<KeyValueStore> openKeyValueStore(const std::string& path) {
  return std::make_unique<SqliteKeyValueStore>(path);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : path_(std::move(path)) {
  std::string why;
  bool newer = false;
  if (openFile(why, newer) && readAll(why)) return;
  closeDb();
  if (newer) {
    Log::write("KeyValueStore: ", path_, " was written by a newer version of the game (", why,
               "); it is left untouched and this run keeps its settings in memory");
    return;
  }
  if (std::filesystem::exists(path_)) {
    moveAside(why);
    if (openFile(why, newer) && readAll(why)) return;
    closeDb();
  }
  Log::write("KeyValueStore: cannot use ", path_, " (", why, "); settings and progress are kept in memory only");
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  closeDb();
}

void SqliteKeyValueStore::closeDb() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteKeyValueStore::openFile(std::string& why, bool& fileIsNewer) {
  fileIsNewer = false;
  std::error_code ec;
  std::filesystem::path p(path_);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  bool existed = std::filesystem::exists(p, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  int appId = 0, version = 0;
  if (!pragmaInt(db_, "PRAGMA application_id", appId, why) || !pragmaInt(db_, "PRAGMA user_version", version, why))
    return false;
  if (existed && std::filesystem::file_size(p, ec) > 0) {
    int check = 0;
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
      why = sqlite3_errmsg(db_);
      return false;
    }
    if (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      result = t ? reinterpret_cast<const char*>(t) : "";
      check = result == "ok";
    }
    sqlite3_finalize(st);
    if (!check) {
      why = "damaged: " + result;
      return false;
    }
    if (appId != kApplicationId) {
      why = "not a store of this game (application id " + std::to_string(appId) + ")";
      return false;
    }
    if (version > kFormatVersion) {
      why = "format version " + std::to_string(version);
      fileIsNewer = true;
      return false;
    }
    // Ours: nothing is written here, so a store on a read-only disk still loads (its writes
    // then stay in memory, see persist).
    return true;
  }
  // A new (or empty) file becomes a new store.
  std::string sql = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                    "; PRAGMA user_version = " + std::to_string(kFormatVersion) +
                    "; PRAGMA synchronous = FULL;"
                    " CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL,"
                    " type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";
  return exec(db_, sql.c_str(), &why);
}

bool SqliteKeyValueStore::readAll(std::string& why) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries", -1, &st, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  Entries entries;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    Entry e;
    switch (sqlite3_column_int(st, 1)) {
      case 1:
        e.type = Type::Int;
        e.i = sqlite3_column_int(st, 2);
        break;
      case 2:
        e.type = Type::Float;
        e.f = static_cast<float>(sqlite3_column_double(st, 2));
        break;
      case 3: {
        e.type = Type::String;
        const unsigned char* v = sqlite3_column_text(st, 2);
        e.s = v ? reinterpret_cast<const char*>(v) : "";
        break;
      }
      default:
        continue;  // a row this version does not understand is skipped, not fatal
    }
    entries[reinterpret_cast<const char*>(k)] = std::move(e);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  replaceAll(std::move(entries));
  return true;
}

void SqliteKeyValueStore::moveAside(const std::string& why) {
  closeDb();
  std::string target = path_ + ".unreadable-" + timestamp();
  std::error_code ec;
  std::filesystem::rename(path_, target, ec);
  if (ec) {
    Log::write("KeyValueStore: ", path_, " is not usable (", why, ") and could not be moved aside: ", ec.message());
    return;
  }
  // A rollback journal left next to a damaged file belongs to it.
  std::filesystem::rename(path_ + "-journal", target + "-journal", ec);
  Log::write("KeyValueStore: ", path_, " is not usable (", why, "); moved it to ", target,
             " and started with default settings");
}

bool SqliteKeyValueStore::persist(const Changes& changes) {
  if (!db_) return true;  // memory-only after an earlier failure: nothing more to do
  std::string why;
  if (!exec(db_, "BEGIN IMMEDIATE", &why)) {
    if (!loggedWriteFailure_) Log::write("KeyValueStore: cannot write ", path_, " (", why, "); changes kept in memory");
    loggedWriteFailure_ = true;
    return false;
  }
  bool ok = true;
  if (changes.clearAll) ok = exec(db_, "DELETE FROM entries", &why);
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  if (ok)
    ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)", -1, &put,
                            nullptr) == SQLITE_OK;
  if (ok) ok = sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = changes.changed.begin(); ok && it != changes.changed.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_stmt* st = it->second ? put : del;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it->second) {
      const Entry& e = *it->second;
      sqlite3_bind_int(st, 2, static_cast<int>(e.type));
      if (e.type == Type::Int)
        sqlite3_bind_int(st, 3, e.i);
      else if (e.type == Type::Float)
        sqlite3_bind_double(st, 3, e.f);
      else
        sqlite3_bind_text(st, 3, e.s.c_str(), static_cast<int>(e.s.size()), SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok && why.empty()) why = sqlite3_errmsg(db_);
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok) ok = exec(db_, "COMMIT", &why);
  if (!ok) {
    exec(db_, "ROLLBACK");
    if (!loggedWriteFailure_) Log::write("KeyValueStore: cannot write ", path_, " (", why, "); changes kept in memory");
    loggedWriteFailure_ = true;
    return false;
  }
  loggedWriteFailure_ = false;
  return true;
}

}  // namespace engine
