// RateDialogController: the rate prompt, made on demand from its packaged template. Its panel
// offers rate now, later and never; the answer goes by name ("OnRateYes", "OnRateLater",
// "OnRateDontAskAgain") to every scene object, where RateDialogChecker takes it, and the prompt
// removes itself half a second later. Each CreateInstance makes a new prompt.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "ui/IButtonHandler.h"

namespace engine {
class Animator;
}

namespace mahjong {

class RateDialog;

class RateDialogController : public IButtonHandler {
  ENGINE_COMPONENT(RateDialogController)

 public:
  RateDialogController();

  static constexpr const char* kTemplateName = "RateDialogController";
  static constexpr float kSelfDestructDelaySeconds = 0.5f;

  static bool isVisible;
  // The packaged template (content registers it; its root carries this component).
  static engine::Template dialogTemplate;

  engine::Ref<RateDialog> rateDialog;  // default: the child "RateDialog"
  engine::Ref<engine::Animator> blackAreaAnimator;
  bool alwaysShow = false;

  static RateDialogController* CreateInstance(bool alwaysShow);
  void ShowDialog();
  void OnRateYesButton();
  void OnRateLaterButton();
  void OnRateDontAskAgainButton();
  void HandleButtonClick(GenericButton* button) override;
  void InitiateSelfDestruct();
  void SelfDestruct();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BroadcastChoice(const char* message);
  bool answered_ = false;
};

}  // namespace mahjong
