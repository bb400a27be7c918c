// FirstScreenController: the screen the application starts in. It waits until the player has
// made the consent choice on personalised advertising, counts 40 frames at 30 frames per second
// so that the splash is seen, then loads "TitleScene" in the background, showing the progress.
//
// Without a stored choice it makes the consent dialog (GDPRDialogController) and waits for its
// "OnGDPRChanged"; it goes on without an answer only when no dialog can be made or the makers
// have switched the question off (the dialog then never asks). While the rate prompt of the
// scene's rate checker is up, no frame is counted either: the title must not come in under it.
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
  bool hasStoredConsentChoice() const;
  // Makes the first-launch consent dialog; false when none can be made.
  bool createConsentDialog();
  // Whether the consent dialog will never answer: the makers' wording switched the question off.
  bool consentQuestionSwitchedOff() const;
  void showProgress(float bar);
};

}  // namespace mahjong
