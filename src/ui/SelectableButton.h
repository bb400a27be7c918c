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
  // Clicks at once.
  void ZoomIn() override;
  bool IsValidClick() override { return false; }

 protected:
  void Awake() override;
  void OnMouseDown() override;
};

}  // namespace mahjong
