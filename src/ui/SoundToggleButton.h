// SoundToggleButton: switches the sound effects on and off.
#pragma once

#include "ui/ToggleButton.h"

namespace mahjong {

class SoundToggleButton : public ToggleButton {
  ENGINE_COMPONENT(SoundToggleButton)

 public:
  void SetIsOn(bool value) override;

 protected:
  void Start() override;
};

}  // namespace mahjong
