// PinchZoom: the two-step zoom of the board and dragging the enlarged board within the screen.
//
// It sits on "TilesContainer". To scale the board about a fixed point without touching the
// container's own scale (which the board sets when it fits the board to the screen), it puts a
// holder object, "ParentObject", above the container and scales the holder.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Event.h"

namespace engine {
class Camera;
}

namespace mahjong {

class PinchZoom : public engine::Component {
  ENGINE_COMPONENT(PinchZoom)

 public:
  // Dragging works only while the holder is scaled above this in x or y.
  static constexpr float MIN_SCALE = 0.6f;
  // Drags slower than this (world units per frame) do not move the board.
  static constexpr float kDeadZone = 0.1f;
  static constexpr float kZoomSeconds = 0.5f;
  static constexpr float kWheelZoom = 2;  // the zoom button's

  bool isMousePressed = false;
  engine::Vec2 ScreenSize;
  engine::Vec3 originalPos;
  engine::Ref<engine::SceneObject> parentObject;
  engine::Vec2 oldMousePosition;
  engine::Ref<engine::Camera> targetCamera;

  // Enlarges the board to `scale` times over half a second and brings it back to its rest place.
  void zoom(float scale);
  // Back to normal size, animated.
  void unzoom();
  // Back to normal size at once.
  void unzoomNow();
  // Whether the board is (or is on its way to being) enlarged.
  bool isZoomed() const { return mTargetScale != 1.0f; }
  // Told whenever a zoom starts or ends, whoever asked for it (the zoom buttons or a double tap),
  // with whether the board is now enlarged; the board swaps its two zoom buttons on it.
  engine::Event<bool> onZoomChanged;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 pointerWorldPoint() const;
  void setTargetScale(float scale);

  float mTargetScale = 1.0f;
};

}  // namespace mahjong
