#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>

#include "platform/storage/KeyValueStore.h"

namespace engine::web {

namespace {
EM_JS(int, storage_is_persistent, (), { return Module.mahjongStorage && Module.mahjongStorage.persistent ? 1 : 0; });
EM_JS(void, storage_sync, (), {
  if (Module.mahjongSyncStorage) Module.mahjongSyncStorage();
});
}  // namespace

bool WebStorage::isPersistent() {
  return storage_is_persistent() != 0;
}

void WebStorage::sync() {
  storage_sync();
}

namespace {
KeyValueStore* gStore = nullptr;
}  // namespace

// The page calls this when it is hidden or left (web_pre.js): what the game set since its last
// flush is written and copied out while the browser still runs the page.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_flush_store() {
  if (gStore) gStore->flush();
}

void WebStorage::writeThrough(KeyValueStore& store) {
  gStore = &store;
  store.setAfterWrite([] { storage_sync(); });
}

}  // namespace engine::web
