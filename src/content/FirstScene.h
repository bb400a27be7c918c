// The first scene, where the application starts: the game's name and a progress bar while the
// title scene loads.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildFirstScene(engine::Scene& scene);

}  // namespace mahjong::content
