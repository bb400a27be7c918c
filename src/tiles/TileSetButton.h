// TileSetButton: the choice of a face set (the pictures on the tiles) on the tile-style screen.
#pragma once

#include "tiles/TileSpritesSet.h"
#include "ui/SelectableButton.h"

namespace mahjong {

class TileSetButton : public SelectableButton {
  ENGINE_COMPONENT(TileSetButton)

 public:
  TileSpritesSetRef tileSpritesSet;
};

}  // namespace mahjong
