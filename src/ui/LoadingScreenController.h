// LoadingScreenController: the screen of "LoadingScene", which every change of scene passes
// through. The caller sets the class-wide nextSceneName and loads "LoadingScene"; this screen then
// loads that scene in the background and switches to it when it is ready.
#pragma once

#include <memory>
#include <string>

#include "ui/ScreenController.h"

namespace engine {
class AsyncOperation;
}

namespace mahjong {

class LoadingScreenController : public ScreenController {
  ENGINE_COMPONENT(LoadingScreenController)

 public:
  static constexpr const char* kSceneName = "LoadingScene";

  // The scene the loading scene opens; never cleared, so it keeps the last target.
  static std::string nextSceneName;
  // True until the first passage through the loading scene has set up the ads.
  static bool isFirstTime;

  int counter = 10;
  std::string firstSceneName = "TitleScene";
  std::shared_ptr<engine::AsyncOperation> async;

  // Sets nextSceneName and loads "LoadingScene": the one way the game changes scenes.
  static void GoTo(const std::string& sceneName);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mahjong
