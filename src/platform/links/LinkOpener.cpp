// The address check and the current link opener.
#include "platform/links/LinkOpener.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/links/RecordingLinkOpener.h"

namespace engine {

namespace {
// Decides which addresses may be opened and passes them to the installed opener. open calls launch
// only after isAllowed agrees, and logs the reason otherwise. The opener lives in one static slot;
// current fills an empty slot with a recording opener, so there is one to call even after reset.
std::unique_ptr<LinkOpener>& slot() {
  static std::unique_ptr<LinkOpener> opener;
  return opener;
}

std::string lowerScheme(std::string_view url) {
  std::string scheme;
  for (char c : url) {
    if (c == ':') return scheme;
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return {};
}
}  // namespace

bool LinkOpener::isAllowed(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.empty()) return refuse("the address is empty");
  if (url.size() > kMaxLength) return refuse("the address is too long");
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return refuse("the address contains spaces or control characters");
  const std::string scheme = lowerScheme(url);
  // Needs the empty check above: without a scheme this is substr(1), which throws on an empty
  // address.
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (scheme == "http" || scheme == "https") {
    if (!rest.starts_with("//") || rest.size() < 3 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
      return refuse("the address has no host");
    return true;
  }
  if (scheme == kStoreScheme) {
    if (!rest.starts_with("//") || rest.size() < 3) return refuse("the store address names no page");
    return true;
  }
  return refuse("only http, https and store addresses are opened");
}

bool LinkOpener::open(std::string_view url) {
  std::string why;
  if (!isAllowed(url, &why)) {
    Log::write("LinkOpener: not opening ", url.substr(0, 200), ": ", why);
    return false;
  }
  return current().launch(std::string(url));
}

LinkOpener& LinkOpener::current() {
  if (!slot()) slot() = std::make_unique<RecordingLinkOpener>();
  return *slot();
}

// Destroys the previous opener, so references obtained from current() end here.
void LinkOpener::setCurrent(std::unique_ptr<LinkOpener> opener) {
  slot() = std::move(opener);
}

void LinkOpener::reset() {
  slot().reset();
}

}  // namespace engine
