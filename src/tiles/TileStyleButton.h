// TileStyleButton: the choice of a tile style (the tile template) on the tile-style screen.
#pragma once

#include "platform/core/Scene.h"
#include "ui/SelectableButton.h"

namespace mahjong {

class TileStyleButton : public SelectableButton {
  ENGINE_COMPONENT(TileStyleButton)

 public:
  engine::Template tileControllerPrefab;
};

}  // namespace mahjong
