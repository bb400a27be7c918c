// LoadingScreenController: the screen of "LoadingScene", which every change of scene passes
// through. The caller sets the class-wide nextSceneName and loads "LoadingScene"; this screen then
// loads that scene in the background and switches to it when it is ready.
//
// It waits ten frames so that it is seen (setting up the ads on the first passage of the run),
// starts the load in the ninth, and shows the load's progress on its bar. The bar's animation
// never runs ahead of the load, and the new scene is let in once the animation is past 0.85, so
// the bar is seen to fill. Nothing happens while an interstitial advertisement is open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/widgets/Slider.h"
#include "session/PlayRequest.h"
#include "ui/ProgressBarAnimator.h"
#include "ui/ScreenController.h"
#include "util/ObjectNames.h"

namespace engine {
class AsyncOperation;
}

namespace mahjong {

class LoadingScreenController : public ScreenController {
  ENGINE_COMPONENT(LoadingScreenController)

 public:
  // The loading screen starts no music and no services of its own.
  LoadingScreenController() : ScreenController({.designCamera = true, .screenStart = false}) {}
  static constexpr std::string_view kSceneName = names::kLoadingScene;
  // The bar's range: it shows the load's progress p as p x 100 + 10.
  static constexpr float kProgressRange = 100;
  // How far the bar's animation has to get before the loaded scene may come in.
  static constexpr float kActivationTime = 0.85f;

  // The scene the loading scene opens; never cleared, so it keeps the last target.
  static std::string nextSceneName;
  // True until the first passage through the loading scene has set up the ads.
  static bool isFirstTime;
  // What to play, travelling with a scene change to the game until the game scene takes it.
  static std::optional<PlayRequest> nextPlay;

  int counter = 10;
  std::string firstSceneName = std::string(names::kTitleScene);
  engine::Ref<engine::Slider> progressBar;               // optional
  engine::Ref<ProgressBarAnimator> progressBarAnimator;  // optional
  std::shared_ptr<engine::AsyncOperation> async;

  // Sets nextSceneName and loads "LoadingScene": the one way the game changes scenes.
  static void GoTo(std::string_view sceneName);
  // The same to the game scene, with what to play: the scene that builds the game takes it.
  static void GoToGame(PlayRequest play);
  // What the scene change to the game carries (taken once: a later load of the game scene
  // without a request plays the level select's choice afresh), and a look at it.
  static PlayRequest takePlayRequest();
  static const std::optional<PlayRequest>& playRequest() { return nextPlay; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mahjong
