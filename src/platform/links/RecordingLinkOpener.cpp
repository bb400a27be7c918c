// The recording link opener.
#include "platform/links/RecordingLinkOpener.h"

#include <memory>

#include "platform/core/Log.h"

namespace engine {

// Makes a recording opener current; the slot owns it, so the returned reference lasts only until
// the next setCurrent or reset.
RecordingLinkOpener& RecordingLinkOpener::install() {
  auto opener = std::make_unique<RecordingLinkOpener>();
  RecordingLinkOpener& r = *opener;
  LinkOpener::setCurrent(std::move(opener));
  return r;
}

bool RecordingLinkOpener::launch(const std::string& url) {
  Log::write("LinkOpener: open ", url);
  opened_.push_back(url);
  return true;
}

}  // namespace engine
