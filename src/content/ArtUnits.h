// ArtUnits: the measurements the pictures are drawn to and the game places them by.
//
// The art generator (tools/artgen) draws with these numbers and the game's templates and interface
// kit (content/TileTemplates, content/UiKit) lay the pictures out with the same ones, so the two
// cannot drift apart. It includes nothing: the build-time tools read it without the engine.
#pragma once

namespace mahjong::content::art_units {

// ---- the interface ------------------------------------------------------------------------------
// Interface pictures are drawn for a 1280 x 800 window, whose 14:10 GUI camera shows 10 world
// units of height: 80 pixels per world unit at 1x (160 at 2x).
inline constexpr int kDesignWindowWidth = 1280;
inline constexpr int kDesignWindowHeight = 800;
inline constexpr int kDesignViewUnits = 10;
inline constexpr float kInterfacePixelsPerUnit = static_cast<float>(kDesignWindowHeight) / kDesignViewUnits;

// ---- the sprite tile canvas (1x pixels, origin at its top-left corner) ---------------------------
namespace tile {

// The body canvas leaves a margin around the tile for the selection glow and the drop shadow.
inline constexpr double kMargin = 4;  // from the canvas's top-left corner to the tile's top face
// The shadow a tile casts down and to the right onto the layer below needs more room on those
// two sides than the glow: this much beyond the ordinary margin.
inline constexpr double kShadowReach = 4;
inline constexpr int kCanvasWidth = 84;
inline constexpr int kCanvasHeight = 100;

// The top face: the footprint a tile takes in the grid (the "Dimensions" box).
inline constexpr double kWidth = 64;
inline constexpr double kHeight = 80;

// The visible thickness on the right and bottom; equal to the shift of one layer against the
// one below (the "Offset" box), so a stacked tile's side ends where the tile below shows.
inline constexpr double kDepthX = 8;
inline constexpr double kDepthY = 8;

// The face area on the top face, inside the bevel ("FaceDimensions"); every face picture has
// exactly this size.
inline constexpr double kFaceInset = 4;
inline constexpr double kFaceX = kMargin + kFaceInset;
inline constexpr double kFaceY = kMargin + kFaceInset;
inline constexpr int kFaceWidth = 56;
inline constexpr int kFaceHeight = 72;

static_assert(kFaceWidth == kWidth - 2 * kFaceInset && kFaceHeight == kHeight - 2 * kFaceInset);
static_assert(kMargin + kWidth + kDepthX + kMargin + kShadowReach == kCanvasWidth);
static_assert(kMargin + kHeight + kDepthY + kMargin + kShadowReach == kCanvasHeight);

}  // namespace tile

}  // namespace mahjong::content::art_units
