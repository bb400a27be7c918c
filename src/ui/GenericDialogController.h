// GenericDialogController: a section that pops or slides in over a screen with a message and a
// few buttons, and reports how it was closed.
//
// Pop-ins grow from nothing on game time (they stand still while the game is paused); slides run
// on real time. Every visibility change of any dialog writes the class-wide record
// (isDialogVisible, currentlyVisibleDialog), which follows the most recent change: hiding any
// dialog clears it even while another is still up. The focus does not follow it: a dialog on an
// input layer holds the keys and the presses while it is up (engine::InputLayer).
//
// A dialog replaces the section's creation and first-enable steps with its own, which the engine
// runs before a kind's Awake and first enable; a kind fills in the hooks (onFirstEnable,
// answerButton, onShowChanged) and calls nothing of the dialog's.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "ui/DialogClosedTouchFunction.h"
#include "ui/SectionController.h"

namespace mahjong {

class GenericDialogController : public SectionController {
  ENGINE_COMPONENT(GenericDialogController)

 public:
  GenericDialogController();

  // ---- fields ---------------------------------------------------------------------------------------
  engine::Ref<engine::TextMesh> textFieldETM;  // the child "Text" when it shows rich text
  engine::Ref<engine::TextMesh> textField;     // the child "Text" when it shows plain text
  engine::Ref<engine::SceneObject> mContinueButton;
  bool hasButtonController = false;
  engine::Vec3 originalScaling{1, 1, 1};   // the pop-in's target scale
  engine::Vec3 transformOriginalPosition;  // the slide's hidden position, as authored
  DialogClosedTouchFunction dialogClosedFunction;
  bool useSlidingAnimation = false;  // slide instead of pop
  bool isReady = false;              // the slides do nothing before the creation step

  static bool isDialogVisible;
  static engine::Ref<GenericDialogController> currentlyVisibleDialog;

  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kSlideInSeconds = 0.25f;
  static constexpr float kSlideOutSeconds = 1.5f;

  // ---- handler answers -------------------------------------------------------------------------------
  // Logs. Replaceable.
  void HandleButtonPreClick(GenericButton* button) override;
  // The kind's answer (answerButton); then, where it says so, the closed message, when one is
  // configured.
  void HandleButtonClick(GenericButton* button) final;
  bool IsVisible() override { return isVisible; }

  // ---- showing and hiding --------------------------------------------------------------------------
  using SectionController::Show;
  // Shows or hides with the dialog's own animation; it counts as hidden at once when hiding. Then
  // onShowChanged.
  void Show(bool shouldShow, bool shouldAdjustPosition);
  void SlideToShow();
  void SlideToHide();
  // Puts the dialog at its hidden position at once and marks it hidden; the object stays active.
  void SlideToHideNow();
  // Switches the renderers of target (default: the dialog) and its subtree, and the dialog itself;
  // showing switches on again what hiding switched off (and nothing its widgets switched off).
  void ShowWithoutAnimation(bool shouldShow, engine::SceneObject* target = nullptr);
  void HideWithoutAnimation();
  // Hides the dialog of the record at once, without a closed message.
  static void DismissCurrentlyVisibleDialog();
  void SetText(const std::string& text);
  // The end of the pop-in: nothing here. Replaceable.
  virtual void onShowingAnimationCompleted();

 protected:
  // ---- moments (they replace the section's; the engine runs them before the kind's own) ---------------
  // Creation: marks the dialog ready, finds its "Text", records the authored (hidden) position.
  void baseAwake() final;
  // First enable: finds "ContinueButton", records the pop-in's scale, takes its focus controller,
  // runs the kind's onFirstEnable, then puts the dialog away (hideAtFirst).
  void baseStart() final;
  // ---- hooks of a dialog kind ---------------------------------------------------------------------------
  // The kind's own first-enable step, before the dialog is put away. Here: nothing.
  virtual void onFirstEnable() {}
  // How the dialog goes away at its first enable: it slides away or is switched off. A kind that
  // puts itself away in onFirstEnable replaces it with nothing.
  virtual void hideAtFirst();
  // The kind's answer to one of its buttons; returns whether the closed message follows. Here:
  // "ContinueButton" goes to "LoadingScene", and the closed message follows.
  virtual bool answerButton(GenericButton* button);
  // After every Show: the kind's part of showing or hiding. Here: nothing.
  virtual void onShowChanged(bool /*shown*/) {}
  // The creation step's look-ups again, for a kind whose children are known only later.
  void findTextAndPlace();
  // A dialog keeps its place whatever the screen size: it does not follow it.
  bool followsScreenSize() const override { return false; }
  // Frame step: the confirm key dismisses a dialog that is up and has no focus controller.
  // Replaceable.
  void Update() override;
  void SetDialogVisibleFlags(bool shown);
  // Sends the closed message to the object with the configured tag.
  void sendDialogClosedMessage();

 private:
  void setRenderersEnabled(engine::SceneObject& target, bool on);
  std::vector<engine::Ref<engine::Renderer>> mRenderersSwitchedOff;
};

}  // namespace mahjong
