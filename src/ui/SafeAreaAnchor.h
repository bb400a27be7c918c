// SafeAreaAnchor: keeps an object at a point of the screen's safe area (a corner, an edge's
// middle), a little way in, as the GUI camera sees it, and follows every change of the screen
// size. A banner shown along an edge narrows the area as a cut-out does, and its coming and
// going moves the object too. On a TV box it stands further in, clear of the overscan, like the HUD's top row.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace mahjong {

class SafeAreaAnchor : public engine::Component {
  ENGINE_COMPONENT(SafeAreaAnchor)

 public:
  // The point of the safe area, as fractions from its bottom-left corner: (1, 0) is the
  // bottom-right corner.
  engine::Vec2 anchor{1, 0};
  // From that point to the object's centre, in world units (inwards is towards the centre).
  engine::Vec2 offset{-0.6f, 0.6f};
  // Added inwards on a TV box, on both axes.
  float tvInset = 1.5f;
  engine::Ref<engine::Camera> camera;  // default: the camera of "GUICamera"

  // Puts the object in its place now.
  void place();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  int mScreenWidth = 0, mScreenHeight = 0;
  engine::Rect mArea;  // the area it was placed in
};

}  // namespace mahjong
