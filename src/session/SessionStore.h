// SessionStore: the few things a play session asks of the store it is saved in: read and write
// ints and strings by key, list the keys, drop one, and write everything set since in one
// transaction. The game hands it the phone's store; tests hand it a map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class SessionStore {
 public:
  virtual ~SessionStore() = default;
  virtual int getInt(std::string_view key, int defaultValue) const = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, std::string value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual std::vector<std::string> keys() const = 0;
  // One transaction for everything set and deleted since the last flush.
  virtual void flush() = 0;
};

}  // namespace mahjong
