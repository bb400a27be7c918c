// The tile templates: sprite tiles (TileController2D) in two styles and the material-tinted tile.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace mahjong::content {

// Every geometry number of the tile templates, in one place. The pictures share one 84 x 100 pixel
// canvas (docs/ASSETS.md): the top face ("Dimensions") is 64 x 80 at (4, 4), a layer stands 8 x 8
// pixels up and left of the one below, the face area is 56 x 72 at (8, 8); the canvas reaches 8
// pixels past the sides on the right and below, for the shadow the tile casts. The templates draw
// that canvas at 8 pixels per world unit.
struct TileGeometry {
  static constexpr float kPixelsPerUnit = 8;
  static constexpr engine::Vec2 kCanvasPixels{84, 100};
  static constexpr engine::Vec2 kFootprint{64 / kPixelsPerUnit, 80 / kPixelsPerUnit};  // 8 x 10
  static constexpr engine::Vec2 kLayerOffset{8 / kPixelsPerUnit, 8 / kPixelsPerUnit};  // 1 x 1
  static constexpr engine::Vec2 kFaceArea{56 / kPixelsPerUnit, 72 / kPixelsPerUnit};   // 7 x 9
  // The canvas centre (42, 50) sits 6 pixels right of and below the footprint centre (36, 44),
  // which is the tile's origin and also the face's centre.
  static constexpr engine::Vec2 kCanvasCentre{6 / kPixelsPerUnit, -6 / kPixelsPerUnit};
  // The top face within the canvas, as parts of it from the canvas's lower left corner (the
  // material-tinted tile's quad shows only that part of the body picture).
  static constexpr engine::Vec2 kTopFaceTextureScale{64 / 84.0f, 80 / 100.0f};
  static constexpr engine::Vec2 kTopFaceTextureOffset{4 / 84.0f, 16 / 100.0f};
  // The layers from the bottom that have a darker body picture of their own (body_layer<n>).
  static constexpr int kShadedLayers = 3;
  // The face pictures keep their own margin inside the face area, so none is added.
  static constexpr float kFacePadding = 0;
};

// A sprite tile of a style ("ivory", "jade"): sprites tiles/<style>/body, selected, cantselect.
engine::Template spriteTileTemplate(const std::string& style);
// The material-tinted tile: a quad with tiles/tinted/body, tinted by its material's colour.
engine::Template tintedTileTemplate();

}  // namespace mahjong::content
