/*
 * Passes calls from C++ to functions the page sets on emscripten's Module object; the message and
 * start hooks are skipped when the page has not set them.
 */
#include "platform/backends/web/WebPage.h"

#include <emscripten.h>

namespace engine::web {

namespace {
// At least 1 even for a collapsed canvas: 0.3 rounds to 0 and becomes 1.
EM_JS(int, page_width, (), { return Math.max(1, Math.round(Module.mahjongCanvasSize()[0])); });
EM_JS(int, page_height, (), { return Math.max(1, Math.round(Module.mahjongCanvasSize()[1])); });
EM_JS(void, page_message, (const char* text), {
  if (Module.mahjongShowMessage) Module.mahjongShowMessage(UTF8ToString(text));
});
EM_JS(void, page_started, (), {
  if (Module.mahjongStarted) Module.mahjongStarted();
});
}  // namespace

WebPage::Size WebPage::size() {
  return {page_width(), page_height()};
}

void WebPage::showMessage(const std::string& text) {
  page_message(text.c_str());
}

void WebPage::started() {
  page_started();
}

}  // namespace engine::web
