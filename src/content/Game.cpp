// The registry of the game's scenes.
#include "content/Game.h"

namespace mahjong::content {

namespace {
LaunchSettings gLaunch;
}

void registerScenes() {}

std::string firstSceneName() { return {}; }

void applyLaunchSettings(const LaunchSettings& settings) { gLaunch = settings; }
const LaunchSettings& launchSettings() { return gLaunch; }

}  // namespace mahjong::content
