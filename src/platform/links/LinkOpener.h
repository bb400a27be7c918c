// LinkOpener: the one way the game opens a page outside itself (the privacy policy, the store
// page, the makers' pages).
//
//   engine::LinkOpener::open("https://example.org/links/policy.html");
//
// Every address is checked first: only http and https addresses with a host and the store's own
// scheme ("market://...") are opened, and nothing with spaces or control characters, so no
// address from a setting or a reply can start a program or pass it options. The desktop opens
// the system browser (SystemBrowserLinkOpener, no shell involved); headless runs and tests record
// the addresses instead (RecordingLinkOpener, the default).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class LinkOpener {
 public:
  // The scheme of the platform's app store pages.
  static constexpr std::string_view kStoreScheme = "market";
  static constexpr size_t kMaxLength = 2048;

  virtual ~LinkOpener() = default;
  virtual const char* name() const = 0;

  // Opens the page with the current opener; false (with a log line) when the address is refused
  // or the platform could not open it.
  static bool open(std::string_view url);
  // Whether the game may open this address; sets `why` when not.
  static bool isAllowed(std::string_view url, std::string* why = nullptr);

  static LinkOpener& current();
  // Installs an opener for the rest of the run (backends do, at start); null: a recording one.
  static void setCurrent(std::unique_ptr<LinkOpener> opener);
  static void reset();

 protected:
  // Opens an address that has passed the check.
  virtual bool launch(const std::string& url) = 0;
};

}  // namespace engine
