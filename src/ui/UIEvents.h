// UIEvents: the menu layer of the engine's standard interface. Its operations are bound to the
// standard-interface buttons of the confirmations (leave the game, erase all progress, the
// acknowledgements) and to the volume sliders, and it keeps the class-wide count of open menu
// dialogs, which every framework button and the screens check before they accept a press.
//
// The count rule: a showing adds one at once, an answer takes one away 0.5 s later, so that the
// tap that answered cannot also press what lay under the dialog. The half second is real time: a
// card opened over a paused game (help during play) must not lock the page it came from. A question that is
// already up is not counted a second time, and an answer from a dialog that is not up is ignored,
// so a back key pressed twice cannot leave the interface locked.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}

namespace mahjong {

class ConfirmDialog;
class HelpDialog;

class UIEvents : public engine::Component {
  ENGINE_COMPONENT(UIEvents)

 public:
  // Confirmations opened minus confirmations answered; while above 0, buttons ignore presses.
  static int visibleDialogCount;
  static constexpr float kDecreaseDelaySeconds = 0.5f;

  // Found when the layer is created (also while switched off); each may be missing.
  engine::Ref<HelpDialog> helpDialog;
  engine::Ref<ConfirmDialog> acknowledgementDialog, exitConfirmDialog, resetGameConfirmDialog;
  int quitButtonClickCount = 0;  // how often the exit confirmation was opened

  // ---- showing the dialogs ----------------------------------------------------------------------------
  void ShowExitConfirmDialog();
  void ShowResetGameConfirmDialog();
  void ShowAcknowlegmentDialog();
  void ShowHelpDialog();
  bool IsAnyDialogShown() const;

  // ---- the answers (bound to the dialogs' buttons; the argument is the clicked button) -------------
  void ExitConfirmDialogEvent(engine::SceneObject* button);
  void ResetGameConfirmDialogEvent(engine::SceneObject* button);
  void AcknowledgementDialogEvent(engine::SceneObject* button);
  void HelpDialogEvent(engine::SceneObject* button);

  // One less open dialog, 0.5 s (real time) from now.
  void DelayDecreasingVisibleDialogCount();
  static void DecreaseVisibleDialogCount();

  // ---- sliders and sounds -------------------------------------------------------------------------------
  // Tells every object of the scene the slider's value as a percentage ("OnMusicVolumeChanged",
  // "OnSoundVolumeChanged"); the screens store it.
  static void ChangeMusicLevel(engine::Slider* slider);
  static void ChangeEffectsLevel(engine::Slider* slider);
  static void PlayClickSound();
  void ResetTheGame();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // When each answer that has not yet taken its one away is due (real time); a scene left early
  // takes them at once.
  std::vector<double> mPendingDecreases;
};

}  // namespace mahjong
