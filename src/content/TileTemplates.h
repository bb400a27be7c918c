// The tile templates: sprite tiles (TileController2D) in two styles and the material-tinted tile.
#pragma once

#include <string>

#include "content/ArtUnits.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace mahjong::content {

// The tile canvas's measurements in pixels (the art is drawn on it).
namespace canvas = art_units::tile;

namespace tile_geometry_detail {
inline constexpr float kPixelsPerUnit = 8;
// Canvas pixels as world units of the templates.
constexpr engine::Vec2 units(double x, double y) {
  return {static_cast<float>(x / kPixelsPerUnit), static_cast<float>(y / kPixelsPerUnit)};
}
}  // namespace tile_geometry_detail

// Every geometry number of the tile templates, in one place, in world units. They come from the
// pixels of the tile canvas (content/ArtUnits.h, docs/ASSETS.md): an 84 x 100 canvas whose top face
// ("Dimensions") is 64 x 80 at (4, 4), a layer standing 8 x 8 pixels up and left of the one
// below, the face area 56 x 72 at (8, 8); the canvas reaches 8 pixels past the sides on the right
// and below, for the shadow the tile casts. The templates draw that canvas at 8 pixels per world
// unit, so a tile's footprint is 8 x 10 units; the board scales its container to fit the screen,
// so only the proportions show.
struct TileGeometry {
  static constexpr float kPixelsPerUnit = tile_geometry_detail::kPixelsPerUnit;
  static constexpr auto units = tile_geometry_detail::units;

  static constexpr engine::Vec2 kCanvasPixels{canvas::kCanvasWidth, canvas::kCanvasHeight};
  static constexpr engine::Vec2 kFootprint{units(canvas::kWidth, canvas::kHeight)};         // 8 x 10
  static constexpr engine::Vec2 kLayerOffset{units(canvas::kDepthX, canvas::kDepthY)};      // 1 x 1
  static constexpr engine::Vec2 kFaceArea{units(canvas::kFaceWidth, canvas::kFaceHeight)};  // 7 x 9
  // The canvas centre (42, 50) sits 6 pixels right of and below the footprint centre (36, 44),
  // which is the tile's origin and also the face's centre.
  static constexpr engine::Vec2 kCanvasCentre{
      units(canvas::kCanvasWidth / 2.0 - (canvas::kMargin + canvas::kWidth / 2),
            -(canvas::kCanvasHeight / 2.0 - (canvas::kMargin + canvas::kHeight / 2)))};
  // The tinted tile's quad shows the top face of the body picture: that part of the canvas, with
  // the texture's origin at its lower-left corner.
  static constexpr engine::Vec2 kTopFaceTextureScale{static_cast<float>(canvas::kWidth / canvas::kCanvasWidth),
                                                     static_cast<float>(canvas::kHeight / canvas::kCanvasHeight)};
  static constexpr engine::Vec2 kTopFaceTextureOffset{
      static_cast<float>(canvas::kMargin / canvas::kCanvasWidth),
      static_cast<float>((canvas::kCanvasHeight - canvas::kMargin - canvas::kHeight) / canvas::kCanvasHeight)};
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
