// SelectableButton: a choice that clicks at once on the press (no animation, no pressed look) and
// shows a "SelectedState" child while it is the chosen one.
//
// Its release is never a second click: the release only gives the handler's pre-click call.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class SelectableButton : public RubberButton {
  ENGINE_COMPONENT(SelectableButton)

 public:
  engine::Ref<engine::SceneObject> selectedStateLayer;

  void ShowSelectedState();
  void HideSelectedState();
  // Clicks at once, without the animation.
  void ZoomIn() override;
  // A release is never a click.
  bool IsValidClick() override { return false; }

 protected:
  // Creation (run by the engine before a kind's Awake): the button's, then finds "SelectedState"
  // and hides it.
  void baseAwake() final;
  // Press: the click sound and the click at once (refused while a confirmation is open).
  void OnMouseDown() override;
};

}  // namespace mahjong
