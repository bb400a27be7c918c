// The tile templates: sprite tiles (TileController2D) in two styles and the material-tinted tile.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace mahjong::content {

// Every geometry number of the tile templates, in world units, in one place.
struct TileGeometry {
  static constexpr engine::Vec2 kFootprint{1.00f, 1.30f};    // the "Dimensions" box: the tile's size
  static constexpr engine::Vec2 kLayerOffset{0.10f, 0.12f};  // the "Offset" box: the shift of each layer
  static constexpr engine::Vec2 kFaceArea{0.86f, 1.14f};     // the "FaceDimensions" box: where the face fits
  static constexpr engine::Vec2 kFaceCentre{-0.02f, 0.03f};  // the face sits a little up and left on the body
  static constexpr engine::Vec2 kShadowOffset{0.02f, -0.02f};
  // The margin, in world units, the face sets add to each picture when it is fitted.
  static constexpr float kFacePadding = 0.08f;
};

// A sprite tile of a style ("ivory", "jade"): sprites tiles/<style>/body, selected, cantselect.
engine::Template spriteTileTemplate(const std::string& style);
// The material-tinted tile: a quad with tiles/tinted/body, tinted by its material's colour.
engine::Template tintedTileTemplate();

}  // namespace mahjong::content
