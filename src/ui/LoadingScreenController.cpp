// The loading screen: waits a few frames so it is drawn, then loads the next scene in the background
// while its bar fills.
#include "ui/LoadingScreenController.h"

#include <cmath>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "ui/ScreenServices.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

std::string LoadingScreenController::nextSceneName = ClassState::field(nextSceneName, "");
bool LoadingScreenController::isFirstTime = ClassState::field(isFirstTime, true);
std::optional<PlayRequest> LoadingScreenController::nextPlay = ClassState::field(nextPlay, std::nullopt);

void LoadingScreenController::GoTo(std::string_view sceneName) {
  nextSceneName = std::string(sceneName);
  nextPlay.reset();
  SceneLoader::load(kSceneName);
}

void LoadingScreenController::GoToGame(PlayRequest play) {
  nextSceneName = std::string(names::kGameScene);
  nextPlay = play;
  SceneLoader::load(kSceneName);
}

PlayRequest LoadingScreenController::takePlayRequest() {
  PlayRequest play = nextPlay.value_or(PlayRequest{});
  nextPlay.reset();
  return play;
}

void LoadingScreenController::Start() {
  if (nextSceneName.empty()) nextSceneName = firstSceneName;
  Log::write("LoadingScreenController nextSceneName=", nextSceneName);
  Util::FitAspectRatio(14, 10);
  if (progressBar) progressBar->setValueWithoutNotify(0);
}

void LoadingScreenController::Update() {
  if (ScreenServices::sceneChangeHeld()) return;
  if (async) {
    const float p = async->progress();
    if (progressBar) progressBar->setValueWithoutNotify((p * kProgressRange + 10) / kProgressRange);
    Log::write("async.progress=", p);
    if (progressBarAnimator) {
      const float t = std::fmod(progressBarAnimator->normalizedTime(), 1.0f);
      // The bar's animation waits for the load.
      progressBarAnimator->running = t <= p;
      Log::write("animTimeNormalized=", t);
      if (t > kActivationTime) async->allowSceneActivation = true;
    }
  }
  --counter;
  if (counter == 6 && isFirstTime) {
    ScreenServices::runFirstLoadingPassage();
    isFirstTime = false;
  }
  // The ninth frame: the loading screen has been on screen for a while, so the player sees it.
  if (counter == 1) {
    async = SceneLoader::loadAsync(nextSceneName);
    // With a bar to watch, the new scene waits until the bar has been seen to fill.
    if (async && progressBarAnimator) async->allowSceneActivation = false;
  }
}

}  // namespace mahjong
