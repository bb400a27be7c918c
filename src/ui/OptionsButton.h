// OptionsButton: a rubber button whose every release is a click and which keeps its pressed look.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class OptionsButton : public RubberButton {
  ENGINE_COMPONENT(OptionsButton)

 public:
  engine::Ref<engine::SceneObject> optionsDialog;  // default: the scene object "OptionsDialog"

  bool IsValidClick() override { return true; }

 protected:
  bool keepsPressedLook() const override { return true; }
  void Awake() override;
};

}  // namespace mahjong
