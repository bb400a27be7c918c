// The game screen's switches in the store.
#include "util/PlaySettings.h"

#include "platform/storage/KeyValueStore.h"

namespace mahjong {

std::optional<bool> PlaySettings::boardCounts() {
  const auto& store = engine::KeyValueStore::instance();
  // An absent key must stay distinct from a stored 0, since the default below would turn "never
  // set" into on.
  if (!store.hasKey(kShowBoardCounts)) return std::nullopt;
  return store.getInt(kShowBoardCounts, 1) != 0;
}

void PlaySettings::setBoardCounts(bool on) {
  // Stores 0 rather than deleting the key, so boardCounts() then returns false, not nullopt;
  // nothing is flushed here.
  engine::KeyValueStore::instance().setInt(kShowBoardCounts, on ? 1 : 0);
}

bool PlaySettings::lostBoardNotice() {
  // An absent key reads as 1, hence on.
  return engine::KeyValueStore::instance().getInt(kShowLostBoardNotice, 1) != 0;
}

void PlaySettings::setLostBoardNotice(bool on) {
  engine::KeyValueStore::instance().setInt(kShowLostBoardNotice, on ? 1 : 0);
}

}  // namespace mahjong
