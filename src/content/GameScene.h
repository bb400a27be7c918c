// The game scene: the board with its tiles container and layers, the cameras, the face names and
// the run-long settings.
#pragma once

#include "board/BoardData.h"
#include "platform/core/Scene.h"

namespace mahjong::content {

struct GameSceneOptions {
  // The board to play; null keeps the settings' own choice (the level select's).
  const BoardData* board = nullptr;
  int layerContainers = 0;  // 0: enough for the tallest of the game's boards
  bool autoplay = false;
};

void buildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace mahjong::content
