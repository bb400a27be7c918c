// The measurements every tile picture and every face picture share, in 1x pixels.
#pragma once

namespace art::tile {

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
inline constexpr double kCornerRadius = 7;

// The visible thickness on the right and bottom; equal to the shift of one layer against the
// one below (the "Offset" box), so a stacked tile's side ends where the tile below shows.
inline constexpr double kDepthX = 8;
inline constexpr double kDepthY = 8;

// The face area on the top face, inside the bevel; every face picture has exactly this size.
inline constexpr double kFaceInset = 4;
inline constexpr double kFaceX = kMargin + kFaceInset;
inline constexpr double kFaceY = kMargin + kFaceInset;
inline constexpr int kFaceWidth = 56;
inline constexpr int kFaceHeight = 72;

static_assert(kFaceWidth == kWidth - 2 * kFaceInset && kFaceHeight == kHeight - 2 * kFaceInset);
static_assert(kMargin + kWidth + kDepthX + kMargin + kShadowReach == kCanvasWidth);
static_assert(kMargin + kHeight + kDepthY + kMargin + kShadowReach == kCanvasHeight);

}  // namespace art::tile
