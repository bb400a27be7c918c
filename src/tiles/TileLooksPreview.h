// TileLooksPreview: a few tiles in the looks the player has chosen (tile style and face set), on
// a swatch of the chosen background, so the tile-style screen shows what the next game looks like.
//
// It watches the run's settings and builds its tiles again when the choice changes; a frame in
// which nothing changed only compares three references.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tiles/TileSpritesSet.h"

namespace mahjong {

class TileLooksPreview : public engine::Component {
  ENGINE_COMPONENT(TileLooksPreview)

 public:
  struct PreviewTile {
    std::string pictureId;  // "dragon_red"
    engine::Vec2 at;        // grid cells of the board: half a tile across, half a tile down
    int layer = 0;
  };
  std::vector<PreviewTile> tiles;
  // The container the tiles are built in (the tinted tile measures its face against the scene's
  // "TilesContainer", so it carries that name), and the swatch that shows the background.
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::QuadRenderer> swatch;
  int swatchRepeat = 2;

 protected:
  void Update() override;

 private:
  void rebuild();
  std::string mTemplateName;
  TileSpritesSetRef mFaces;
  engine::TextureRef mBackground;
  std::vector<engine::Ref<engine::SceneObject>> mBuilt;
};

}  // namespace mahjong
