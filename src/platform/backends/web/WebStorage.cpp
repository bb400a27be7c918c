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

void WebStorage::writeThrough(KeyValueStore& store) {
  store.setAfterWrite([] { storage_sync(); });
}

}  // namespace engine::web
