// WebLinkOpener: a page outside the game opens in a new tab of the browser (after the same
// address check as on the desktop: http, https and the store's scheme only).
#pragma once

#include "platform/links/LinkOpener.h"

namespace engine::web {

class WebLinkOpener final : public LinkOpener {
 public:
  const char* name() const override { return "browser tab"; }

 protected:
  bool launch(const std::string& url) override;
};

}  // namespace engine::web
