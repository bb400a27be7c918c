// The in-memory side of the key-value store, shared by every backend.
#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"

namespace engine {

namespace {
// Used only for flush's warnings; the quotes tell the string "5" from the int 5.
std::string describe(const KeyValueStore::Entry& e) {
  switch (e.type) {
    case KeyValueStore::Type::Int:
      return std::to_string(e.i);
    case KeyValueStore::Type::Float: {
      std::string text;
      detail::appendLogValue(text, e.f);
      return text;
    }
    case KeyValueStore::Type::String:
      return "\"" + e.s + "\"";
  }
  return {};
}

// Returned by reference so that setInstance can assign through it; null until then.
KeyValueStore*& current() {
  static KeyValueStore* store = nullptr;
  return store;
}
}  // namespace

// The fallback is built on the first call made while no store is set and then kept; values written
// to it are not carried over to a store set later.
KeyValueStore& KeyValueStore::instance() {
  if (!current()) {
    static MemoryKeyValueStore fallback;
    return fallback;
  }
  return *current();
}

// Keeps the bare pointer without owning it, so the store must outlive its use here; null brings
// back the fallback.
void KeyValueStore::setInstance(KeyValueStore* store) {
  current() = store;
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
  auto it = entries_.find(key);
  return (it != entries_.end() && it->second.type == Type::Int) ? it->second.i : defaultValue;
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
  auto it = entries_.find(key);
  return (it != entries_.end() && it->second.type == Type::Float) ? it->second.f : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string defaultValue) const {
  auto it = entries_.find(key);
  return (it != entries_.end() && it->second.type == Type::String) ? it->second.s : defaultValue;
}

// The pending copy is made first because the second line moves `e` away. Setting a key again
// replaces its earlier pending value, so flush sees only the last one.
void KeyValueStore::put(std::string_view key, Entry e) {
  pending_.changed[std::string(key)] = e;
  entries_[std::string(key)] = std::move(e);
}

void KeyValueStore::setInt(std::string_view key, int value) {
  put(key, Entry{Type::Int, value, 0, {}});
}
void KeyValueStore::setFloat(std::string_view key, float value) {
  put(key, Entry{Type::Float, 0, value, {}});
}
void KeyValueStore::setString(std::string_view key, std::string value) {
  put(key, Entry{Type::String, 0, 0, std::move(value)});
}

bool KeyValueStore::hasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

// A key that is not in memory leaves no pending record.
void KeyValueStore::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  pending_.changed[std::string(key)] = std::nullopt;
}

// Earlier pending changes are dropped because the clear covers them; keys set afterwards are
// recorded on top of it.
void KeyValueStore::deleteAll() {
  entries_.clear();
  pending_ = Changes{};
  pending_.clearAll = true;
}

// Both maps start equal with nothing pending, so a flush right after this writes nothing.
void KeyValueStore::replaceAll(Entries entries) {
  stored_ = entries;
  entries_ = std::move(entries);
  pending_ = Changes{};
}

void KeyValueStore::noteUnrepresentable(std::string key, std::string stored) {
  unrepresentable_[std::move(key)] = std::move(stored);
}

bool KeyValueStore::flush() {
  // Only what differs from the file is written: a key set back to the value it was read with
  // stays as the file has it.
  Changes write;
  write.clearAll = pending_.clearAll;
  for (const auto& [key, value] : pending_.changed) {
    auto onFile = stored_.find(key);
    // After a clear no key counts as on file, so a value set again is written even if it equals
    // the old one.
    const bool fileHasIt = !write.clearAll && onFile != stored_.end();
    // With 5 on file, setting 7 and then 5 again writes nothing; nor does deleting a key the file
    // lacks. Equality includes the type, so int 1 replaced by float 1 is written.
    if (value ? (fileHasIt && onFile->second == *value) : !fileHasIt) continue;
    write.changed.emplace(key, value);
  }
  if (write.empty()) {
    pending_ = Changes{};
    return true;
  }
  // On failure pending_ and stored_ stay as they were, so the next flush works out the same
  // changes again.
  if (!persist(write)) return false;
  if (write.clearAll) {
    for (const auto& [key, stored] : unrepresentable_)
      Log::warning("KeyValueStore: ", key, " held ", stored, ", which the game could not keep; deleted with every key");
    unrepresentable_.clear();
    stored_.clear();
  }
  for (const auto& [key, value] : write.changed) {
    // Erasing the note below makes this warning appear once per key.
    if (auto it = unrepresentable_.find(key); it != unrepresentable_.end()) {
      Log::warning("KeyValueStore: ", key, " held ", it->second, ", which the game could not keep; now ",
                   value ? describe(*value) : std::string("deleted"));
      unrepresentable_.erase(it);
    }
    if (value)
      stored_[key] = *value;
    else
      stored_.erase(key);
  }
  // Emptied before the callback runs, so anything the callback sets stays pending for the next
  // flush.
  pending_ = Changes{};
  if (afterWrite_) afterWrite_();
  return true;
}

}  // namespace engine
