// The tile-style screen ("TileSelectScene"): three rows of choices (face sets, tile styles,
// backgrounds), a preview of the chosen looks on the chosen table, and the home, back and continue
// buttons, all in one focus group for remotes and game pads.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildTileSelectScene(engine::Scene& scene);

}  // namespace mahjong::content
