// FirstScreenController: the screen the application starts in. It waits until the player has
// made the consent choice on personalised advertising, counts 40 frames at 30 frames per second
// so that the splash is seen, then loads "TitleScene" in the background, showing the progress.
#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Value.h"
#include "platform/widgets/FilledImage.h"
#include "platform/widgets/Slider.h"
#include "ui/ScreenController.h"
#include "util/ObjectNames.h"

namespace mahjong {

class FirstScreenController : public ScreenController {
  ENGINE_COMPONENT(FirstScreenController)

 public:
  static constexpr std::string_view kSceneName = names::kFirstScene;
  static constexpr const char* kTitleSceneName = "TitleScene";
  static constexpr int kFramesPerSecond = 30;
  static constexpr int kFramesToCount = 40;
  // The progress bar's range: it shows the load's progress p as p x 100 + 10.
  static constexpr float kProgressRange = 100;

  FirstScreenController();

  int counter = kFramesToCount;
  bool awaitingGDPRChoice = false;
  engine::Ref<engine::Slider> progressBar;         // optional
  engine::Ref<engine::FilledImage> progressImage;  // optional
  std::shared_ptr<engine::AsyncOperation> async;

  // The consent dialog's broadcast: a choice has been made; counting starts in the next frame.
  void OnGDPRChanged(const engine::Value& choice);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The consent service (issue 15) answers whether a choice is stored; until it lands, it is.
  bool hasStoredConsentChoice() const;
  // The consent service (issue 15) opens its first-launch dialog here; until then nothing.
  void createConsentDialog();
  void showProgress(float bar);
};

}  // namespace mahjong
