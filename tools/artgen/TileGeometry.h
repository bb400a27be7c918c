// The measurements every tile picture and every face picture share, in 1x pixels. They are the
// game's own (src/content/ArtUnits.h), so the pictures and the tile templates cannot disagree;
// only the drawing's own details are set here.
#pragma once

#include "content/ArtUnits.h"

namespace art::tile {

using mahjong::content::art_units::tile::kCanvasHeight;
using mahjong::content::art_units::tile::kCanvasWidth;
using mahjong::content::art_units::tile::kDepthX;
using mahjong::content::art_units::tile::kDepthY;
using mahjong::content::art_units::tile::kFaceHeight;
using mahjong::content::art_units::tile::kFaceInset;
using mahjong::content::art_units::tile::kFaceWidth;
using mahjong::content::art_units::tile::kFaceX;
using mahjong::content::art_units::tile::kFaceY;
using mahjong::content::art_units::tile::kHeight;
using mahjong::content::art_units::tile::kMargin;
using mahjong::content::art_units::tile::kShadowReach;
using mahjong::content::art_units::tile::kWidth;

inline constexpr double kCornerRadius = 7;

}  // namespace art::tile
