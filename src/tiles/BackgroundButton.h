// BackgroundButton: the choice of a background on the tile-style screen. Its picture, the sprite
// of its child "Bgr", is the background it stands for.
#pragma once

#include "platform/render/Texture.h"
#include "ui/SelectableButton.h"

namespace mahjong {

class BackgroundButton : public SelectableButton {
  ENGINE_COMPONENT(BackgroundButton)

 public:
  engine::TextureRef backgroundTexture;  // taken from the child "Bgr" at creation
  int tilingRepeat = 15;                 // repeats of the picture across the background plane

 protected:
  void Awake() override;
};

}  // namespace mahjong
