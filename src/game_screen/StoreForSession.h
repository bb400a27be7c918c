// StoreForSession: the phone's key-value store as the play session's store.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "session/SessionStore.h"

namespace mahjong {

// Adapts the engine's key-value store to the interface the play session saves through. Calls are
// passed straight on with nothing cached here, so values written through either side are seen by
// the other.
class StoreForSession : public SessionStore {
 public:
  explicit StoreForSession(engine::KeyValueStore& store) : store_(store) {}
  int getInt(std::string_view key, int defaultValue) const override { return store_.getInt(key, defaultValue); }
  std::string getString(std::string_view key) const override { return store_.getString(key); }
  void setInt(std::string_view key, int value) override { store_.setInt(key, value); }
  void setString(std::string_view key, std::string value) override { store_.setString(key, std::move(value)); }
  void deleteKey(std::string_view key) override { store_.deleteKey(key); }
  // The keys are copied into a new list, so a caller can delete entries while walking it.
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [key, entry] : store_.entries()) out.push_back(key);
    return out;
  }
  void flush() override { store_.flush(); }

 private:
  // Not owned: the store must outlive this adapter.
  engine::KeyValueStore& store_;
};

}  // namespace mahjong
