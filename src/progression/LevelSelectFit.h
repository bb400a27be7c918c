// LevelSelectFit: fits the level select's view to the safe area. The grid of boards, its page
// dots and its footer stand centred on the safe area, as the heading does (on a phone with a
// cut-out at one side, the whole screen's centre is half the cut-out off); and when a banner or a
// top inset brings the heading down onto the first row, the view moves and, if it must, takes in
// a little more, so that the heading and the grid keep clear of each other and of the edges.
//
// It moves and zooms the camera rather than the grid, so the paging of the boards (which counts in
// the plane's own units) is left as it is; the objects kept at the safe area's edges are placed
// again after each change.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace mahjong {

class LevelSelectFit : public engine::Component {
  ENGINE_COMPONENT(LevelSelectFit)

 public:
  engine::Ref<engine::Camera> camera;        // default: the main camera
  engine::Ref<engine::SceneObject> heading;  // default: "Heading"
  float contentTop = 3.2f;                   // the grid's top edge, focus frame included
  float contentBottom = -4.6f;               // the footer's lower edge
  float gap = 0.15f;                         // kept free under the heading

  // Fits the view to the screen and safe area of now.
  void fit();

  // The zoom (1: the authored 10 units of height) and where the camera stands, as last fitted.
  float zoom() const { return mZoom; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  int mScreenWidth = 0, mScreenHeight = 0;
  engine::Rect mArea;
  float mZoom = 1;
  float mHalfHeight = 5;  // the camera's authored half height
  bool mStarted = false;
};

}  // namespace mahjong
