// "LoadingScene", through which every change of scene passes: a bar that fills while the next
// scene loads.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildLoadingScene(engine::Scene& scene);

}  // namespace mahjong::content
