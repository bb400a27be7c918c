// SystemBrowserLinkOpener: opens pages in the desktop's browser through xdg-open, started
// directly (posix_spawn) with the address as its single argument: no shell reads the address,
// so quotes, semicolons or "$(...)" in it are just characters of an address.
#pragma once

#include "platform/links/LinkOpener.h"

namespace engine {

class SystemBrowserLinkOpener final : public LinkOpener {
 public:
  // The program that hands an address to the desktop's browser.
  static constexpr const char* kProgram = "xdg-open";

  const char* name() const override { return "system browser"; }

 protected:
  bool launch(const std::string& url) override;
};

}  // namespace engine
