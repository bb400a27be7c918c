// WebStorage: the player's data folder in the browser's persistent storage.
//
// The page mounts emscripten's IDBFS (files kept in the browser's IndexedDB) on the data folder
// (the desktop's default folder, under the page's home /home/web_user)
// and reads it back before the game starts (web_pre.js). The files themselves live in memory
// while the game runs, so every store flush copies them out at once (writeThrough): a tab closed
// right after a move loses nothing. Storage the browser refuses (a private window, a full quota)
// leaves the game playing on in memory; the page logs a notice once.
#pragma once

namespace engine {
class KeyValueStore;
}

namespace engine::web {

class WebStorage {
 public:
  // Whether the browser gave persistent storage when the page started.
  static bool isPersistent();
  // Copies the data folder out to the browser's storage after every flush of this store, and
  // flushes it when the page is hidden or left (a tab switched away, closed or reloaded), so that
  // what the game set without a flush yet (an answer, a setting) is kept too.
  static void writeThrough(KeyValueStore& store);
  // Copies the data folder out now (the log, a screenshot).
  static void sync();
};

}  // namespace engine::web
