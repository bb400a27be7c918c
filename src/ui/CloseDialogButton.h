// CloseDialogButton: a rubber button that hides its dialog at once and switches it off before it
// reports the click.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class CloseDialogButton : public RubberButton {
  ENGINE_COMPONENT(CloseDialogButton)

 public:
  engine::Ref<engine::SceneObject> dialog;  // the dialog's scene object

  void DoneZoomOut() override;
  // The confirm key closes the dialog like a tap.
  void HandleKeyDownFromNonTouch() override;
};

}  // namespace mahjong
