// CloseDialogButton: a rubber button that hides its dialog at once and switches it off before it
// reports the click.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class CloseDialogButton : public RubberButton {
  ENGINE_COMPONENT(CloseDialogButton)

 public:
  engine::Ref<engine::SceneObject> dialog;  // the dialog's scene object

  // The confirm key closes the dialog like a tap.
  void HandleKeyDownFromNonTouch() override;

 protected:
  // Hides the dialog and switches it off, then reports the click.
  void onAnimatedClick() override;
};

}  // namespace mahjong
