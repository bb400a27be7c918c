// SQLite file behind the key-value store: one transaction per flush, nothing half-written, and
// nothing of the player's moved or overwritten unless it is provably not this game's.
#include "platform/backends/sqlite/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Damage and foreign files prove the file is not a store of ours; every other failure (busy,
// locked, full, read-only, permissions, input/output) says only that it cannot be used now.
bool provesNotOurs(int rc) {
  // Extended codes keep the primary code in their low byte, so the mask folds variants into one
  // case: SQLITE_CORRUPT_INDEX, 779, becomes 11, which is SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// On failure returns the connection's extended code, which is finer than what sqlite3_exec may
// return. Callers that can do nothing about a failure pass no `why`.
int exec(sqlite3* db, const char* sql, std::string* why = nullptr) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK && why) *why = err ? err : sqlite3_errstr(rc);
  sqlite3_free(err);
  return rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db);
}

// Takes the first column of the first row. A statement that yields no row counts as a failure too,
// and `out` then keeps the caller's value.
int pragmaInt(sqlite3* db, const char* sql, int& out, std::string& why) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      out = sqlite3_column_int(st, 0);
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) {
    // Message and code are read before the finalize, which is another call on the same connection
    // and may replace them.
    why = sqlite3_errmsg(db);
    rc = sqlite3_extended_errcode(db);
  }
  sqlite3_finalize(st);
  return rc;
}

// UTC to the millisecond, so that two moves in one second get different names.
std::string timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  const size_t n = std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  // Written straight after the strftime text. The padding to three digits (7 ms gives ".007")
  // keeps names in time order when sorted.
  std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms));
  return buf;
}

// Renames without replacing anything: a hard link fails when the target exists. File systems
// without hard links fall back to a check and a rename (the data-folder lock keeps other copies
// of the game out meanwhile).
bool renameNoReplace(const std::string& from, const std::string& to, std::error_code& ec) {
  // On false, `ec` tells the caller what to do next: file_exists means another name may work,
  // anything else means the move itself failed.
  ec.clear();
  fs::create_hard_link(from, to, ec);
  if (!ec) {
    // The link has made `to` a second name of the same file, so dropping the old name completes
    // the move without copying data.
    fs::remove(from, ec);
    return !ec;
  }
  if (ec == std::errc::file_exists) return false;
  std::error_code exists;
  // symlink_status looks at the name itself, so even a dangling link counts as taken.
  if (fs::exists(fs::symlink_status(to, exists))) {
    ec = std::make_error_code(std::errc::file_exists);
    return false;
  }
  ec.clear();
  fs::rename(from, to, ec);
  return !ec;
}

// Called for modes already found not to be regular files; the last text therefore covers pipes,
// sockets and devices.
const char* fileKind(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  return "not a regular file";
}
}  // namespace

// Hands back a store even when the file cannot be used; isPersistent() then returns false.
std::unique_ptr<KeyValueStore> openKeyValueStore(const std::string& path) {
  return std::make_unique<SqliteKeyValueStore>(path);
}

// Opens at most twice: a NotOurs file is moved aside and opening is tried once more. A second
// NotOurs ends in the warning below instead of moving another file. Both attempts share the
// deadline set here.
SqliteKeyValueStore::SqliteKeyValueStore(std::string path, int busyWaitMilliseconds)
    : path_(std::move(path)), busyWaitMilliseconds_(busyWaitMilliseconds) {
  busyDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyWaitMilliseconds_);
  std::string why;
  Verdict verdict = open(why);
  if (verdict == Verdict::NotOurs) {
    // The connection must let go of the file before it is renamed.
    closeDb();
    // moveAside has logged its own failure, and db_ is already null, so the store simply stays in
    // memory.
    if (!moveAside(why)) return;
    verdict = open(why);
  }
  if (verdict == Verdict::Usable) {
    // SQLite falls back to read-only access when the system refuses writing, although openExisting
    // asks for both, so a usable store still needs this question.
    if (sqlite3_db_readonly(db_, "main") == 1)
      Log::write("KeyValueStore: ", path_, " is read-only; the game reads it, and this run's changes stay in memory");
    return;
  }
  // A null db_ is the mark of a memory-only run: isPersistent and persist both go by it.
  closeDb();
  if (verdict == Verdict::Newer) {
    Log::write("KeyValueStore: ", path_, " was written by a newer version of the game (", why,
               "); it is left untouched and this run keeps its settings in memory");
    return;
  }
  Log::warning("KeyValueStore: cannot use ", path_, " (", why,
               "); it is left as it is, and this run keeps its settings and progress in memory only");
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  closeDb();
}

// The handler belongs to the connection, so it is installed anew after each sqlite3_open_v2.
void SqliteKeyValueStore::waitOnBusy() {
  sqlite3_busy_handler(db_, &SqliteKeyValueStore::onBusy, this);
}

// Returning 0 makes SQLite give up with SQLITE_BUSY, 1 makes it try the lock again. The attempt
// count is ignored because the deadline alone decides.
int SqliteKeyValueStore::onBusy(void* self, int) {
  auto* store = static_cast<SqliteKeyValueStore*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (now >= store->busyDeadline_) return 0;
  // Never reset, so a store reports waiting once in its lifetime, however many flushes wait later.
  if (!store->toldOfWait_) {
    store->toldOfWait_ = true;
    Log::warning("KeyValueStore: ", store->path_, " is held by another program; waiting up to ",
                 store->busyWaitMilliseconds_ / 1000.0, " s for it");
  }
  // The last step is cut to what remains: with 4 ms left it sleeps 4 ms, not 10.
  std::this_thread::sleep_for(
      std::min<std::chrono::steady_clock::duration>(std::chrono::milliseconds(10), store->busyDeadline_ - now));
  return 1;
}

// May be called repeatedly. sqlite3_close refuses a connection with unfinalized statements, so
// every method here finalizes its own before it returns.
void SqliteKeyValueStore::closeDb() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Sorts the path by what lies there before SQLite touches it: nothing or an empty file goes to
// createNew, a file with content to openExisting, anything else is refused.
SqliteKeyValueStore::Verdict SqliteKeyValueStore::open(std::string& why) {
  std::error_code ec;
  fs::path p(path_);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  // canonical needs an existing folder, hence the creation first. It also overwrites `ec`, so a
  // folder that could not be made shows up here and the path is used as given.
  const fs::path folder = fs::canonical(p.has_parent_path() ? p.parent_path() : fs::path("."), ec);
  openPath_ = ec ? path_ : (folder / p.filename()).string();
  // The store is a regular file of the data folder: a link is not followed (it would write the
  // player's progress wherever it points, or create the target of a dangling one).
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) {
    // Only ENOENT shows that the name is free. Another error, such as a folder without search
    // permission, leaves open whether a store exists there.
    if (errno != ENOENT) {
      why = std::strerror(errno);
      return Verdict::Unavailable;
    }
    return createNew(true, why);
  }
  if (!S_ISREG(st.st_mode)) {
    why = std::string(fileKind(st.st_mode)) + ", not a regular file of the data folder";
    return Verdict::Unavailable;
  }
  // An empty file is a valid SQLite database without an application id. openExisting would judge
  // it foreign and move it aside, so it is filled in place instead.
  if (st.st_size == 0) return createNew(false, why);
  return openExisting(why);
}

// Checks go from integrity to owner, version, table shape and finally the rows; each relies on the
// ones before it. On a verdict other than Usable the connection stays open, and the constructor
// closes it.
SqliteKeyValueStore::Verdict SqliteKeyValueStore::openExisting(std::string& why) {
  int rc = sqlite3_open_v2(openPath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    // The handle is null only when SQLite could not allocate it. After other failures it exists,
    // holds the message and still has to be closed.
    why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return Verdict::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Installed before the first statement that reads the file, since quick_check can already meet
  // another program's lock.
  waitOnBusy();
  exec(db_, "PRAGMA synchronous = FULL");
  // Damage first: a damaged header says nothing trustworthy about whose file this is.
  sqlite3_stmt* st = nullptr;
  // Gives a single row "ok" for a sound file, otherwise rows that describe problems, of which the
  // first is enough for the log.
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
  std::string result;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      result = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    rc = sqlite3_extended_errcode(db_);
  }
  sqlite3_finalize(st);
  // sqlite3_open_v2 does not read the content, so a file that is no database at all is first
  // noticed by the check above and sorted here.
  if (rc != SQLITE_OK) return provesNotOurs(rc) ? Verdict::NotOurs : Verdict::Unavailable;
  if (result != "ok") {
    why = "damaged: " + result;
    return Verdict::NotOurs;
  }
  int appId = 0, version = 0;
  if ((rc = pragmaInt(db_, "PRAGMA application_id", appId, why)) != SQLITE_OK ||
      (rc = pragmaInt(db_, "PRAGMA user_version", version, why)) != SQLITE_OK)
    return provesNotOurs(rc) ? Verdict::NotOurs : Verdict::Unavailable;
  // Comes before the version, because user_version means nothing in another program's file.
  if (appId != kApplicationId) {
    why = "not a store of this game (application id " + std::to_string(appId) + ")";
    return Verdict::NotOurs;
  }
  if (version > kFormatVersion) {
    why = "format version " + std::to_string(version);
    return Verdict::Newer;
  }
  // Nothing is written here, so a store on a read-only disk still loads (its writes then stay in
  // memory, see persist).
  Verdict schema = checkSchema(why);
  if (schema != Verdict::Usable) return schema;
  return readAll(why);
}

// `fileIsNew` says that nothing was at the path before, and so whether a leftover empty file may
// be removed. On failure the connection is closed here.
SqliteKeyValueStore::Verdict SqliteKeyValueStore::createNew(bool fileIsNew, std::string& why) {
  int rc = sqlite3_open_v2(openPath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    waitOnBusy();
    exec(db_, "PRAGMA synchronous = FULL");
    // One transaction: a store is either complete or still an empty file, whenever the game is
    // stopped.
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kFormatVersion) +
                            "; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL,"
                            " type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID; COMMIT;";
    // sqlite3_exec stops at the first failing statement, which can leave the transaction open;
    // hence the ROLLBACK below. That call passes no `why`, so the first error's text survives.
    rc = exec(db_, sql.c_str(), &why);
    if (rc == SQLITE_OK) return Verdict::Usable;
    exec(db_, "ROLLBACK");
  } else {
    why = db_ ? sqlite3_errmsg(db_) : "out of memory";
  }
  closeDb();
  // A full disk or a read-only folder leaves no empty file behind that later starts would find.
  struct stat st {};
  if (fileIsNew && ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(path_.c_str());
  return Verdict::Unavailable;
}

SqliteKeyValueStore::Verdict SqliteKeyValueStore::checkSchema(std::string& why) {
  // The documented table, column by column: a hand-made table without the primary key would
  // take a second row per key on every save.
  struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
  };
  // In table_info's order. `value` has no declared type, so SQLite keeps each value in the storage
  // class it was bound with, which readAll relies on.
  static constexpr Column kColumns[] = {{"key", "TEXT", 1, 1}, {"type", "INTEGER", 1, 0}, {"value", "", 1, 0}};
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(entries)", -1, &st, nullptr);
  size_t n = 0;
  bool matches = true;
  // rc is set back to SQLITE_OK at the end of each round so that the condition reaches the next
  // step. A failed prepare skips the loop.
  while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    // The bound on n must be tested first, as it guards kColumns[n] against a table with extra
    // columns. Type names are compared without regard to case.
    if (n >= std::size(kColumns) || !name || std::strcmp(name, kColumns[n].name) != 0 ||
        strcasecmp(type ? type : "", kColumns[n].type) != 0 || sqlite3_column_int(st, 3) != kColumns[n].notNull ||
        sqlite3_column_int(st, 5) != kColumns[n].primaryKey)
      matches = false;
    ++n;
    rc = SQLITE_OK;
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    rc = sqlite3_extended_errcode(db_);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) return provesNotOurs(rc) ? Verdict::NotOurs : Verdict::Unavailable;
  // table_info reports an unknown table as zero rows, not as an error.
  if (n == 0) {
    why = "no entries table";
    return Verdict::NotOurs;
  }
  // The count catches a table that is too short: with only `key` and `type` each row matches, but
  // n is 2 instead of 3.
  if (!matches || n != std::size(kColumns)) {
    why = "an entries table of another shape";
    return Verdict::NotOurs;
  }
  return Verdict::Usable;
}

// Collects everything in locals and hands it over only after the last row, so a read that breaks
// off halfway loads nothing.
SqliteKeyValueStore::Verdict SqliteKeyValueStore::readAll(std::string& why) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries", -1, &st, nullptr);
  Entries entries;
  std::vector<std::pair<std::string, std::string>> unrepresentable;
  while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    // Reset at the top, because the `continue`s below go straight back to the loop condition.
    rc = SQLITE_OK;
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    const std::string key = reinterpret_cast<const char*>(k);
    // Must be asked before sqlite3_column_text: that call may convert the value, after which the
    // reported storage class is no longer defined.
    const int storage = sqlite3_column_type(st, 2);
    const char* asText = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    const std::string shown =
        storage == SQLITE_TEXT ? "'" + std::string(asText ? asText : "") + "'" : std::string(asText ? asText : "");
    Entry e;
    switch (sqlite3_column_int(st, 1)) {
      case 1: {
        if (storage != SQLITE_INTEGER) {
          unrepresentable.emplace_back(key, shown + " (not an int)");
          continue;
        }
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        e.type = Type::Int;
        // 3000000000 becomes 2147483647; the comparison below then sees a difference and the
        // stored number is noted.
        e.i = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
        if (v != e.i) unrepresentable.emplace_back(key, shown);
        break;
      }
      case 2: {
        if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) {
          unrepresentable.emplace_back(key, shown + " (not a number)");
          continue;
        }
        const double v = sqlite3_column_double(st, 2);
        e.type = Type::Float;
        // A double beyond float range has no float value (the conversion is undefined).
        e.f = std::isfinite(v) && std::fabs(v) > FLT_MAX ? std::copysign(FLT_MAX, static_cast<float>(v))
                                                         : static_cast<float>(v);
        // Only overflow is noted: 1e39 reads as FLT_MAX and is reported, while an infinity passes
        // through and ordinary rounding to float goes unreported.
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) unrepresentable.emplace_back(key, shown);
        break;
      }
      case 3: {
        e.type = Type::String;
        e.s = asText ? asText : "";
        break;
      }
      default:
        // A row this version does not understand is skipped, not fatal.
        unrepresentable.emplace_back(key, shown + " of type " + std::to_string(sqlite3_column_int(st, 1)));
        continue;
    }
    entries[key] = std::move(e);
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    rc = sqlite3_extended_errcode(db_);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) return provesNotOurs(rc) ? Verdict::NotOurs : Verdict::Unavailable;
  replaceAll(std::move(entries));
  // Runs only after a complete read, so a file that turns out unusable produces no messages about
  // single rows.
  for (auto& [key, stored] : unrepresentable) {
    Log::write("KeyValueStore: ", key, " holds ", stored,
               ", which the game cannot keep as it is; it reads as the nearest value it can or as absent, and the "
               "file keeps it until the game writes the key");
    noteUnrepresentable(std::move(key), std::move(stored));
  }
  return Verdict::Usable;
}

bool SqliteKeyValueStore::moveAside(const std::string& why) {
  const std::string base = path_ + ".unreadable-" + timestamp();
  std::string target;
  std::error_code ec;
  // Tries the base name, then "-2", "-3" and so on. Only a taken name leads to another try; after
  // 1000 of them `ec` still holds file_exists and the move counts as failed.
  for (int n = 1; n <= 1000; ++n) {
    target = n == 1 ? base : base + "-" + std::to_string(n);
    if (renameNoReplace(path_, target, ec)) break;
    if (ec != std::errc::file_exists) break;
  }
  if (ec) {
    Log::warning("KeyValueStore: ", path_, " is not usable (", why, ") and could not be moved aside: ", ec.message(),
                 "; it is left as it is, and this run keeps its settings and progress in memory only");
    return false;
  }
  // A rollback journal left next to a damaged file belongs to it.
  std::error_code journal;
  // SQLite finds a journal by its name alone, so one left behind would be matched with the fresh
  // store. Its errors go to `journal` and do not undo the move.
  if (fs::exists(fs::symlink_status(path_ + "-journal", journal)))
    renameNoReplace(path_ + "-journal", target + "-journal", journal);
  Log::warning("KeyValueStore: ", path_, " is not usable (", why, "); moved it to ", target,
               " and started with default settings");
  return true;
}

// Writes all changes in one transaction or none of them, and returns false when the file did not
// take them.
bool SqliteKeyValueStore::persist(const Changes& changes) {
  if (!db_) return true;  // memory-only after an earlier failure: nothing more to do
  busyDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyWaitMilliseconds_);
  std::string why;
  // IMMEDIATE takes the write lock now, so a locked or read-only file is found out before any
  // change, with no transaction to roll back.
  if (exec(db_, "BEGIN IMMEDIATE", &why) != SQLITE_OK) {
    if (!loggedWriteFailure_)
      Log::warning("KeyValueStore: cannot write ", path_, " (", why, "); changes kept in memory");
    loggedWriteFailure_ = true;
    return false;
  }
  bool ok = true;
  // Has to precede the loop, or it would delete the entries this same flush writes.
  if (changes.clearAll) ok = exec(db_, "DELETE FROM entries", &why) == SQLITE_OK;
  // Both start as null, which sqlite3_finalize accepts, so the cleanup below fits whichever
  // prepare failed.
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  if (ok)
    ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)", -1, &put,
                            nullptr) == SQLITE_OK;
  if (ok) ok = sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = changes.changed.begin(); ok && it != changes.changed.end(); ++it) {
    const std::string& key = it->first;
    // SQLite stores a NaN as NULL, which the table refuses: the whole flush, a win with it, would
    // fail every time. The file keeps the key's last number instead.
    if (it->second && it->second->type == Type::Float && std::isnan(it->second->f)) {
      Log::write("KeyValueStore: ", key, " is not a number; the file keeps its earlier value");
      continue;
    }
    // A change without a value means that the key was removed.
    sqlite3_stmt* st = it->second ? put : del;
    // The two statements are reused for every key, and SQLite refuses new bindings on a statement
    // that has been stepped but not reset.
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it->second) {
      const Entry& e = *it->second;
      // The enum's numbers go into the file as they are; readAll expects 1 for int, 2 for float
      // and 3 for string, so they must not be renumbered.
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
  // Read before the finalizes and the ROLLBACK can replace it. A failed clear has already filled
  // `why`.
  if (!ok && why.empty()) why = sqlite3_errmsg(db_);
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok) ok = exec(db_, "COMMIT", &why) == SQLITE_OK;
  if (!ok) {
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail.
    exec(db_, "ROLLBACK");
    if (!loggedWriteFailure_)
      Log::warning("KeyValueStore: cannot write ", path_, " (", why, "); changes kept in memory");
    loggedWriteFailure_ = true;
    return false;
  }
  // Lets the next failure be logged again, so a run of failed flushes gives one warning, not one
  // per flush.
  loggedWriteFailure_ = false;
  return true;
}

}  // namespace engine
