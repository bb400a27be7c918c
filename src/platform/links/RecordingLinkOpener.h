// RecordingLinkOpener: the headless and test twin of the system browser; it writes each address
// to the log and keeps it, and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/links/LinkOpener.h"

namespace engine {

class RecordingLinkOpener final : public LinkOpener {
 public:
  const char* name() const override { return "recording"; }
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

  // Installs a fresh recording opener as the current one and returns it.
  static RecordingLinkOpener& install();

 protected:
  bool launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
