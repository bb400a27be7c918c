// The loading screen: waits a few frames so it is drawn, then loads the next scene in the background.
#include "ui/LoadingScreenController.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

std::string LoadingScreenController::nextSceneName = ClassState::field(nextSceneName, "");
bool LoadingScreenController::isFirstTime = ClassState::field(isFirstTime, true);

void LoadingScreenController::GoTo(std::string_view sceneName) {
  nextSceneName = std::string(sceneName);
  SceneLoader::load(kSceneName);
}

void LoadingScreenController::Start() {
  if (nextSceneName.empty()) nextSceneName = firstSceneName;
  Log::write("LoadingScreenController nextSceneName=", nextSceneName);
  Util::FitAspectRatio(14, 10);
}

void LoadingScreenController::Update() {
  if (IsInterstitialOpen()) return;
  if (async) Log::write("async.progress=", async->progress());
  --counter;
  if (counter == 6 && isFirstTime) {
    SetupAds();
    isFirstTime = false;
  }
  // The ninth frame: the loading screen has been on screen for a while, so the player sees it.
  if (counter == 1) async = SceneLoader::loadAsync(nextSceneName);
}

}  // namespace mahjong
