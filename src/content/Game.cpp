// The registry of the game's scenes.
#include "content/Game.h"

#include "content/UIGalleryScene.h"
#include "platform/core/SceneLoader.h"

namespace mahjong::content {

namespace {
LaunchSettings gLaunch;
}

void registerScenes() { engine::SceneLoader::registerScene("UIGalleryScene", buildUIGalleryScene); }

std::string firstSceneName() { return {}; }

void applyLaunchSettings(const LaunchSettings& settings) { gLaunch = settings; }
const LaunchSettings& launchSettings() { return gLaunch; }

}  // namespace mahjong::content
