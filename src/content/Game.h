// The game's scenes and what a launch asks of them; the one place that knows every scene.
#pragma once

#include <string>

namespace mahjong::content {

// What the command line asks of the game's content.
struct LaunchSettings {
  int board = 0;                  // 0: none given (the scenes' own choice)
  bool autoplay = false;          // demo mode: play the deal's own solution through the pointer
  long game = 0;                  // the first board's game number; 0: none given (a new one is drawn)
  std::string autoplayGoal = {};  // with autoplay: "lost" or "dead-end" plays to lose; empty: to win
  std::string difficulty = {};    // every deal's difficulty ("relaxed", "standard", "hard"); empty: the player's choice
};

// Registers every scene builder with the engine's scene loader.
void registerScenes();
// The scene a plain launch starts in.
std::string firstSceneName();
// Applies the launch settings before the first scene loads.
void applyLaunchSettings(const LaunchSettings& settings);
const LaunchSettings& launchSettings();

}  // namespace mahjong::content
