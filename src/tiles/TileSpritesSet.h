// TileSpritesSet: one face set, the pictures that go with the face names, index by index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace mahjong {

struct TileSpritesSet {
  std::string name;
  std::vector<engine::SpriteRef> sprites;
  // The margin, in world units, added to a picture's size when it is fitted into a tile face.
  float paddingPixels = 0;

  // The set whose pictures are "faces/<style>/<picture id>" for the standard face list.
  static std::shared_ptr<TileSpritesSet> standard(const std::string& style, float paddingPixels);
};

using TileSpritesSetRef = std::shared_ptr<TileSpritesSet>;

}  // namespace mahjong
