// The scenes around the game until the real ones are built: "LoadingScene", through which every
// change of scene passes, and a plain "TitleScene" stand-in.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildLoadingScene(engine::Scene& scene);
void buildTitleScene(engine::Scene& scene);

}  // namespace mahjong::content
