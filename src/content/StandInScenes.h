// The level select until the real one is built: a plain "LevelSelectScene" stand-in.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildLevelSelectScene(engine::Scene& scene);

}  // namespace mahjong::content
