// Runs inside the game's module before it starts: the player's data folder in the browser's
// persistent storage (IDBFS), read back before main() so that a reload carries on.
Module.preRun = Module.preRun || [];
// emscripten's OpenAL wakes the page's main thread every 25 ms to hand Web Audio the next 0.1 s
// of every playing source, even when nothing plays: most of the page's idle work. The music comes
// in buffers of half a second, and a sound that starts is handed over at once whatever the
// period, so a period of 100 ms with 0.4 s ahead plays the same with a quarter of the wake-ups.
Module.preRun.push(function () {
  if (typeof AL === "object" && AL) {
    AL.QUEUE_INTERVAL = 100;
    AL.QUEUE_LOOKAHEAD = 0.4;
  }
});
Module.preRun.push(function () {
  var folder = "/home/web_user/.local/share/mahjong";
  var storage = (Module.mahjongStorage = { persistent: false, syncing: false, again: false, writes: 0 });
  Module.mahjongDataFolder = folder;
  FS.mkdirTree(folder);
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    console.warn("mahjong: the browser's storage cannot be used (" + e + "); the game plays on in memory");
    return;
  }
  addRunDependency("mahjong-storage");
  FS.syncfs(true, function (error) {
    if (error) {
      // A private window or a refused quota: play on in memory, with a notice.
      console.warn("mahjong: the browser refused its storage (" + error + "); progress is kept only until the tab closes");
    } else {
      storage.persistent = true;
    }
    removeRunDependency("mahjong-storage");
  });
  // Hidden or left, the page flushes the game's store (which copies the folder out): a phone's
  // browser may drop a page in the background without another word.
  function flushOnHide() {
    if (Module._mahjong_flush_store) Module._mahjong_flush_store();
  }
  window.addEventListener("pagehide", flushOnHide);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") flushOnHide();
  });
  // Copies the folder out to IndexedDB; a flush during a copy is copied right after it.
  Module.mahjongSyncStorage = function () {
    if (!storage.persistent) return;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    FS.syncfs(false, function (error) {
      storage.syncing = false;
      if (error) {
        console.warn("mahjong: the browser refused to store the progress (" + error + "); it is kept in memory");
      } else {
        storage.writes++;
      }
      if (storage.again) {
        storage.again = false;
        Module.mahjongSyncStorage();
      }
    });
  };
});
