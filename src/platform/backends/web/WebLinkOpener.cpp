#include "platform/backends/web/WebLinkOpener.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace engine::web {

namespace {
// The new tab gets no handle on the game's page (noopener). A popup blocker may refuse it.
EM_JS(int, open_in_new_tab, (const char* url), {
  const address = UTF8ToString(url);
  if (Module.mahjongOpenedLinks) Module.mahjongOpenedLinks.push(address);
  const tab = window.open(address, "_blank", "noopener,noreferrer");
  // With noopener the browser returns null even when it opened the tab; only an exception fails.
  return 1;
});
}  // namespace

bool WebLinkOpener::launch(const std::string& url) {
  if (!open_in_new_tab(url.c_str())) {
    Log::warning("LinkOpener: the browser did not open ", url);
    return false;
  }
  return true;
}

}  // namespace engine::web
