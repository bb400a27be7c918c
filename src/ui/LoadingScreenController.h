// LoadingScreenController: the screen of "LoadingScene", which every change of scene passes
// through. The caller sets the class-wide nextSceneName and loads "LoadingScene"; this screen then
// loads that scene in the background and switches to it when it is ready.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/ScreenController.h"
#include "util/ObjectNames.h"

namespace engine {
class AsyncOperation;
}

namespace mahjong {

class LoadingScreenController : public ScreenController {
  ENGINE_COMPONENT(LoadingScreenController)

 public:
  static constexpr std::string_view kSceneName = names::kLoadingScene;

  // The scene the loading scene opens; never cleared, so it keeps the last target.
  static std::string nextSceneName;
  // True until the first passage through the loading scene has set up the ads.
  static bool isFirstTime;

  int counter = 10;
  std::string firstSceneName = std::string(names::kTitleScene);
  std::shared_ptr<engine::AsyncOperation> async;

  // Sets nextSceneName and loads "LoadingScene": the one way the game changes scenes.
  static void GoTo(std::string_view sceneName);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mahjong
