// The game in progress in the store: which board has one, and dropping it.
#include "util/GameInProgress.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "util/LevelManager.h"

namespace mahjong {

int GameInProgress::savedLevel(int boardCount) {
  if (savedBoard().empty()) return 0;
  for (int level = 1; level <= boardCount; ++level)
    if (existsFor(level)) return level;
  return 0;
}

std::string GameInProgress::savedBoard() {
  return engine::KeyValueStore::instance().getString(kBoard);
}

bool GameInProgress::existsFor(int level) {
  const std::string saved = savedBoard();
  return level >= 1 && !saved.empty() && saved == LevelManager::levelKey(level, "");
}

std::string GameInProgress::layoutHash(std::string_view xml) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : xml) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void GameInProgress::discard() {
  deleteKeys();
  engine::KeyValueStore::instance().flush();
}

void GameInProgress::deleteKeys() {
  // Every key under the prefix, so that steps a damaged count does not reach go too.
  auto& store = engine::KeyValueStore::instance();
  std::vector<std::string> keys;
  for (const auto& [key, entry] : store.entries())
    if (key.rfind("savedGame.", 0) == 0) keys.push_back(key);
  for (const std::string& key : keys) store.deleteKey(key);
}

}  // namespace mahjong
