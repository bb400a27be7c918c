// KeyValueStore: the player's settings and progress, as ints, floats and strings by key.
//
// Reads and writes work on memory at once; flush() makes every write since the last flush
// durable in one transaction (the engine also flushes when the game quits or loses focus).
// A flush writes only the keys whose value differs from what the file held when it was read (or
// last flushed), so a key the game merely set again is never written back over a newer value.
// A read of an absent key, or of a key stored with another type, returns the caller's default.
// Failures of the backing file never reach the game: the store keeps working in memory and
// writes the reason to the debug log.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  enum class Type { Int = 1, Float = 2, String = 3 };
  struct Entry {
    Type type = Type::Int;
    int i = 0;
    float f = 0;
    std::string s;
    bool operator==(const Entry&) const = default;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  virtual ~KeyValueStore() = default;

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0) const;
  std::string getString(std::string_view key, std::string defaultValue = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Makes all writes durable; false when they could not be written (they stay in memory and the
  // next flush tries again).
  bool flush();
  // Whether writes reach a file at all (false for a memory store or after a fatal file error).
  virtual bool isPersistent() const { return false; }
  const Entries& entries() const { return entries_; }

  // Called after every flush that wrote something durable: a platform whose files live in memory
  // until it copies them out (the browser's storage) copies them here. None by default.
  void setAfterWrite(std::function<void()> afterWrite) { afterWrite_ = std::move(afterWrite); }

  // The store of the running game (a memory store until the engine opens the real one).
  static KeyValueStore& instance();
  static void setInstance(KeyValueStore* store);

 protected:
  struct Changes {
    bool clearAll = false;
    std::map<std::string, std::optional<Entry>, std::less<>> changed;  // nullopt: deleted
    bool empty() const { return !clearAll && changed.empty(); }
  };
  // Writes the changes; true when they are durable.
  virtual bool persist(const Changes& changes) = 0;
  // The entries as read from the file: what the game sees, and what flushes compare against.
  void replaceAll(Entries entries);
  // A key whose stored value the game cannot hold as it is (`stored` says what it was): it reads
  // as its clamped value or as absent, stays untouched on file, and the flush that first replaces
  // it says so in the log.
  void noteUnrepresentable(std::string key, std::string stored);

 private:
  void put(std::string_view key, Entry e);
  Entries entries_;
  Entries stored_;  // what the backing file holds, as far as this store knows
  Changes pending_;
  std::function<void()> afterWrite_;
  std::map<std::string, std::string, std::less<>> unrepresentable_;
};

// A store that lives in memory only (tests, and the fallback when no file can be used).
class MemoryKeyValueStore final : public KeyValueStore {
 protected:
  bool persist(const Changes&) override { return true; }
};

// Opens the store file of the game at `path` (SQLite), or a memory store when that is impossible.
std::unique_ptr<KeyValueStore> openKeyValueStore(const std::string& path);

}  // namespace engine
