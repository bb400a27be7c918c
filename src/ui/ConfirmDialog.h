// ConfirmDialog: an animated question of the menu layer (leave the game? erase all progress?)
// with standard-interface buttons "YesButton" and "NoButton" (or a single one).
//
// Its look is carried by two animators: the dialog's own ("On" and "Off": trigger and flag each)
// and the one of the darkening layer "BlackArea" behind every dialog ("Running"). A hidden dialog
// stays active, shrunk away by its "Off" state. While it is shown, the arrow keys (or the stick)
// move the selection between its buttons, Return (or pad button 0) answers with the selected one,
// and the back key (or pad button 1) answers with "NoButton": a question never traps the player.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/widgets/UIButton.h"

namespace mahjong {

class ConfirmDialog : public engine::Component {
  ENGINE_COMPONENT(ConfirmDialog)

 public:
  // Also shown and hidden by the messages "Show" and "Hide" (the consent question of the menu
  // layer, GDPREvent, drives its two dialogs so).
  ConfirmDialog();

  engine::Ref<engine::Animator> animator;           // default: the dialog's own
  engine::Ref<engine::Animator> blackAreaAnimator;  // default: the one of "BlackArea"

  void Show();
  void Hide();
  void ResetAnimationParameters();
  bool IsShown() const { return mShown; }
  // The button the back key answers with: "NoButton", else the only button.
  engine::UIButton* cancelButton() const;
  const std::vector<engine::Ref<engine::UIButton>>& buttons() const { return mButtons; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void select(size_t index);
  size_t selectedIndex() const;
  void showHighlights();

  std::vector<engine::Ref<engine::UIButton>> mButtons;  // left to right
  bool mShown = false;
  int mShownFrame = -1;
  float mPreviousAxis = 0;
};

}  // namespace mahjong
