// The game scene: the board with its tiles container and layers, the cameras, the background, the
// HUD and the dialogs of the game screen, the face names and the run-long settings.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "session/PlayRequest.h"
#include "util/BoardData.h"

namespace mahjong::content {

struct GameSceneOptions {
  // The board to play; null keeps the settings' own choice (the level select's).
  const BoardData* board = nullptr;
  int layerContainers = 0;  // 0: enough for the tallest of the game's boards
  bool autoplay = false;
  std::string autoplayGoal;  // "lost" or "dead-end": the demo plays to lose
  // The boards the scene lists (for the debug board switch); null: the game's own.
  const std::vector<BoardData>* boardList = nullptr;
  // What to play: the board's number, the deal's, carry on or afresh (the board takes it).
  PlayRequest play;
};

void buildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace mahjong::content
