// AdNetworkSetup: the ad network a run plays with, as both programs (the desktop's and the web
// page's) choose it: the command line's `--ads` over the services file's `ads.backend`.
#pragma once

#include <string>

namespace engine {
class Engine;
}
namespace mahjong {
struct ServiceSettings;
}

namespace mahjong::app {

// Installs the test network ("test", with the file's delays and fill) on the engine; any other
// choice leaves the engine's own, which plays exactly as without ads.
void installAdNetwork(engine::Engine& engine, const ServiceSettings& services, const std::string& commandLineAds);

}  // namespace mahjong::app
