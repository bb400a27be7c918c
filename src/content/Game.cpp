// The registry of the game's scenes.
#include "content/Game.h"

#include "content/AutoplayDemo.h"
#include "content/BoardsLoader.h"
#include "content/FirstScene.h"
#include "content/GameScene.h"
#include "content/LevelSelectScene.h"
#include "content/LoadingScene.h"
#include "content/RenderDemoScene.h"
#include "content/ServiceObjects.h"
#include "content/TileSelectScene.h"
#include "content/TitleScene.h"
#include "content/UIGalleryScene.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "screens/FirstScreenController.h"
#include "screens/TitleScreenController.h"
#include "tiles/CurrentGameSettings.h"
#include "ui/LoadingScreenController.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

namespace {
LaunchSettings gLaunch;

// A scene the autoplay demo taps through on its way to the next game.
engine::SceneLoader::Builder withAutoplay(void (*build)(engine::Scene&)) {
  return [build](engine::Scene& scene) {
    build(scene);
    if (gLaunch.autoplay) scene.createObject("Autoplay").addComponent<AutoplayDemo>().goal = gLaunch.autoplayGoal;
  };
}
}  // namespace

void registerScenes() {
  engine::SceneLoader::registerScene(names::kGameScene, [](engine::Scene& scene) {
    GameSceneOptions options;
    options.autoplay = gLaunch.autoplay;
    options.autoplayGoal = gLaunch.autoplayGoal;
    // What the scene change asked to play. A board named on the command line wins the first
    // time; after that the request's, or the level select's choice (kept in the settings); with
    // neither, the board of levelNo, or board 1.
    PlayRequest play = LoadingScreenController::takePlayRequest();
    int number = gLaunch.board > 0 ? gLaunch.board : play.board;
    gLaunch.board = 0;
    // "Continue" plays the board of the game in progress.
    if (play.resume) {
      if (const int saved = GameInProgress::savedLevel(static_cast<int>(BoardsLoader::gameBoards().size())))
        number = saved;
    }
    // The game number named with the board deals that board's first game only.
    if (gLaunch.game > 0) play.gameNumber = static_cast<uint32_t>(gLaunch.game);
    gLaunch.game = 0;
    const CurrentGameSettings* settings = CurrentGameSettings::instance.get();
    const bool chosen = settings && !settings->boardData.xmlTextData.empty();
    if (number <= 0 && !chosen) number = LevelManager::levelNo >= 1 ? LevelManager::levelNo : 1;
    if (number > 0) {
      const auto& boards = BoardsLoader::gameBoards();
      if (number > static_cast<int>(boards.size())) {
        engine::Log::write("GameScene: there is no board ", number, "; the game has ", boards.size(),
                           ", so board 1 is played");
        number = 1;
      }
      if (!boards.empty()) {
        options.board = &boards[static_cast<size_t>(number) - 1];
        LevelManager::levelNo = number;
      }
    }
    play.board = LevelManager::levelNo;
    // A difficulty named at launch holds for every deal of the run.
    play.difficulty = DealDifficulty::parse(gLaunch.difficulty);
    options.play = play;
    buildGameScene(scene, options);
  });
  engine::SceneLoader::registerScene(FirstScreenController::kSceneName, withAutoplay(buildFirstScene));
  engine::SceneLoader::registerScene(LoadingScreenController::kSceneName, buildLoadingScene);
  engine::SceneLoader::registerScene(names::kTitleScene, withAutoplay(buildTitleScene));
  engine::SceneLoader::registerScene(names::kLevelSelectScene,
                                     withAutoplay(static_cast<void (*)(engine::Scene&)>(buildLevelSelectScene)));
  engine::SceneLoader::registerScene(names::kTileSelectScene, withAutoplay(buildTileSelectScene));
  engine::SceneLoader::registerScene(RenderDemoScene::kName, &RenderDemoScene::build);
  engine::SceneLoader::registerScene("UIGalleryScene", buildUIGalleryScene);
  registerServiceTemplates();
}

std::string firstSceneName() {
  return std::string(FirstScreenController::kSceneName);
}

void applyLaunchSettings(const LaunchSettings& settings) {
  gLaunch = settings;
}
const LaunchSettings& launchSettings() {
  return gLaunch;
}

}  // namespace mahjong::content
