// The game scene's heads-up display: the top bar with the timer, the board's name and the row of
// game buttons, the zoom buttons in the lower right corner, the cards of the deal and the shuffle,
// and the HUD's layout (GameUI) and focus group for remotes and game pads.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace mahjong {
class ShuffleButton;
}

namespace mahjong::content {

struct HudLayout {
  // The box of each top-row button: its width is the row's pitch, its height the bar's measure.
  static constexpr engine::Vec2 kButtonBox{1.1f, 0.9f};
  // The bar waits above the view and slides in when the HUD is laid out.
  static constexpr float kBarAuthoredY = 7.5f;
  // The buttons' centre above the bar's own point: GameUI puts that point 1.25 button heights
  // under the top of the safe area, so the band (1 unit high) ends exactly at the top.
  static constexpr float kRowY = 0.625f;
  static constexpr float kBandHeight = 1.0f;
  // The scale of the cards shown while the tiles are dealt and shuffled (the small panel's).
  static constexpr float kWorkCardScale = 0.62f;
};

// Builds the HUD; `boardTitle` is shown in the middle of the bar.
void buildHud(engine::Scene& scene, const std::string& boardTitle);

// A shuffle button with one gem per shuffle (gold unused, dark used) and the unlimited badge:
// the HUD's round icon, or the wide blue button of a dialog.
ShuffleButton& shuffleButton(engine::Scene& scene, engine::SceneObject& parent, std::string_view name, engine::Vec3 at,
                             bool hudIcon);

}  // namespace mahjong::content
