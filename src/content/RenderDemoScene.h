// RenderDemoScene: one screen that shows everything the renderer can do, for pictures and tests.
//
// Sprites in three layers at the tile sorting orders (body 10·L + 1, face 10·L + 10), dimmed tiles
// and a selection frame, a rotated and scaled tile, a tinted quad with a repeated texture as the
// ground, rich text with anchors, a particle burst, a perspective camera showing a tilted 3D tile
// in the lower right, and a GUI camera that draws only its own layer.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

class RenderDemoScene {
 public:
  static constexpr const char* kName = "RenderDemoScene";
  static constexpr int kPerspectiveLayer = 8;
  static constexpr int kGuiLayer = 5;
  static void build(engine::Scene& scene);
};

}  // namespace mahjong::content
