// ScrollingPlane: a vertical list that the player drags up and down, with inertia after the
// release and a spring back when it is dragged past its ends.
//
// The list's content hangs below the plane's origin and fills the lower half of its box (the
// collider): at the top of the list the origin sits at the screen's top edge (v3TopPos), at the
// bottom the box's lower edge sits on the bottom bar (v3BottomPos). After a release the plane keeps
// moving by the last frame's step, which shrinks to 0.89 of itself each frame; beyond either end
// the step becomes 1/20 of the overshoot instead, so the plane eases back.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/PassThroughPlane.h"

namespace mahjong {

class ScrollingPlane : public PassThroughPlane {
  ENGINE_COMPONENT(ScrollingPlane)

 public:
  ScrollingPlane();

  engine::Ref<engine::SceneObject> bottomBar;      // the bar at the bottom of the screen
  engine::Ref<engine::SceneObject> swipeHelpText;  // a hint hidden at the first drag; optional
  engine::Vec3 v3TopPos, v3BottomPos;
  engine::Vec3 v3StartPos, v3LastPos, v3Delta;
  float fStartTime = 0;
  float mousePosDiff = 0;  // the vertical step per frame while coasting
  bool bTranslating = false;
  float lastYPos = 0;
  float lastScreenWidth = 0, lastScreenHeight = 0;
  // Where the top of the list rests, in pixels from the screen's bottom; below 0, the screen's
  // top edge. The help page lowers it under a banner at the top.
  float topEdge = -1;

  static constexpr float kInertiaDecay = 0.89f;
  static constexpr float kStopBelow = 0.00001f;
  static constexpr float kSpringDivisor = 20.0f;
  static constexpr float kSettleSeconds = 0.5f;

  // Recomputes both ends for the current screen and brings the plane back inside them.
  void AdjustPositions();
  void ScrollToTop();

 protected:
  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  float boxHeight() const;
  float bottomBarY() const;
};

}  // namespace mahjong
