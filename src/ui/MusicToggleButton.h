// MusicToggleButton: switches the music on and off and stores the choice.
#pragma once

#include "ui/ToggleButton.h"

namespace mahjong {

class MusicToggleButton : public ToggleButton {
  ENGINE_COMPONENT(MusicToggleButton)

 public:
  void SetIsOn(bool value) override;

 protected:
  void Start() override;
};

}  // namespace mahjong
