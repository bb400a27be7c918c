// The ad network of a run.
#include "app/AdNetworkSetup.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/backends/ads/TestAdNetwork.h"
#include "services/ads/ServiceSettings.h"

namespace mahjong::app {

void installAdNetwork(engine::Engine& engine, const ServiceSettings& services, const std::string& commandLineAds) {
  // An empty command-line choice means the settings decide. "none" is not empty, so it overrides a
  // "test" in the settings, and the next line then returns with the engine's own network left in
  // place.
  const std::string& backend = commandLineAds.empty() ? services.adsBackend : commandLineAds;
  if (backend != "test") return;
  engine::ads::TestAdNetwork::Options test;
  test.loadDelaySeconds = services.testLoadSeconds;
  test.fill = services.testFill;
  test.videoSeconds = services.testVideoSeconds;
  engine.setAdNetwork(std::make_unique<engine::ads::TestAdNetwork>(test));
}

}  // namespace mahjong::app
