// The in-memory side of the key-value store, shared by every backend.
#include "platform/storage/KeyValueStore.h"

namespace engine {

namespace {
KeyValueStore*& current() {
  static KeyValueStore* store = nullptr;
  return store;
}
}  // namespace

KeyValueStore& KeyValueStore::instance() {
  if (!current()) {
    static MemoryKeyValueStore fallback;
    return fallback;
  }
  return *current();
}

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

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  pending_.changed[std::string(key)] = std::nullopt;
}

void KeyValueStore::deleteAll() {
  entries_.clear();
  pending_ = Changes{};
  pending_.clearAll = true;
}

bool KeyValueStore::flush() {
  if (pending_.empty()) return true;
  if (!persist(pending_)) return false;
  pending_ = Changes{};
  return true;
}

}  // namespace engine
