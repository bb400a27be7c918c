// Defaults for backends that cannot draw.
#include "platform/Backend.h"

#include "platform/core/Log.h"

namespace engine {

bool Backend::saveScreenshot(const std::string& path, const std::vector<Scene*>&) {
  Log::warning("Screenshot ", path, " not saved: the ", name(), " backend cannot draw");
  return false;
}

}  // namespace engine
