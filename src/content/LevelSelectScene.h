// The level select ("LevelSelectScene"): every board of the game on pages of six level buttons that
// the player swipes, with pager dots, arrows, the back and rate buttons, the template tile of the
// miniatures and the can't-play dialog.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "util/BoardData.h"

namespace mahjong {
class IButtonHandler;
class MahjongLevelButton;
class PassThroughPlane;
}  // namespace mahjong

namespace mahjong::content {

// The boards of a page: three across, two down.
constexpr int kLevelButtonsPerPage = 6;

// Builds the scene for the game's boards (or the given list).
void buildLevelSelectScene(engine::Scene& scene);
void buildLevelSelectScene(engine::Scene& scene, const std::vector<BoardData>& boards);

// One level button for board `number`, as the level select and the thumbnail capture build it.
MahjongLevelButton& buildLevelButton(engine::Scene& scene, engine::SceneObject* parent, int number, engine::Vec3 at,
                                     IButtonHandler* handler, PassThroughPlane* plane);
// The template tile "TileThumb", parked out of sight: the miniatures are copies of it.
engine::SceneObject& buildThumbTileTemplate(engine::Scene& scene);
// Where a button's picture well is, from its centre, and the boxes of its picture and miniature.
constexpr engine::Vec2 kThumbCentre{0, 0.3375f};
constexpr engine::Vec2 kThumbImageBox{2.8f, 1.75f};
constexpr engine::Vec2 kThumbBox{2.6f, 1.55f};

}  // namespace mahjong::content
