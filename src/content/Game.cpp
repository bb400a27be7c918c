// The registry of the game's scenes.
#include "content/Game.h"

#include "content/RenderDemoScene.h"
#include "platform/core/SceneLoader.h"

namespace mahjong::content {

namespace {
LaunchSettings gLaunch;
}

void registerScenes() { engine::SceneLoader::registerScene(RenderDemoScene::kName, &RenderDemoScene::build); }

std::string firstSceneName() { return {}; }

void applyLaunchSettings(const LaunchSettings& settings) { gLaunch = settings; }
const LaunchSettings& launchSettings() { return gLaunch; }

}  // namespace mahjong::content
